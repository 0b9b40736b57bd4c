#include <string>
#include <vector>

#include "app/GameLauncher.h"

int main(int argc, char** argv) {
  auto launched = Brimvale::GameLauncher::Clock::now();
  return Brimvale::GameLauncher::Main(std::vector<std::string>(argv + 1, argv + argc), launched);
}

#include "app/GameLauncher.h"
#include "commandline/CommandLineProgram.h"

int main(int argc, char** argv) {
  auto launched = Brimvale::GameLauncher::Clock::now();
  return Brimvale::GameLauncher::Main(Brimvale::CommandLineProgram::Arguments(argc, argv), launched);
}

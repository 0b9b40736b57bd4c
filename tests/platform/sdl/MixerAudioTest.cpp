#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/MixerAudio.h"
#include "support/TemporaryFolder.h"

namespace {

using Brimvale::Testing::TemporaryFolder;

// What the process wrote on file descriptor 2 while `action` ran, libraries' own writes included.
template <typename Action>
std::string StandardErrorOf(const std::string& file, Action action) {
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int capture = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (saved < 0 || capture < 0) return "cannot capture standard error";
  dup2(capture, STDERR_FILENO);
  close(capture);
  action();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// On a machine with no sound card (as here) the device fails to open; only the game's own line may say so.
TEST(MixerAudio, OpeningTheDeviceSaysAtMostOneLineOfItsOwn) {
  TemporaryFolder folder;
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  const std::string errors = StandardErrorOf((folder / "stderr.txt").string(), [] {
    Engine::MixerAudio audio;
    audio.Start();
  });
  EXPECT_EQ(errors.find("ALSA lib"), std::string::npos) << errors;
  if (!errors.empty()) {
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
    EXPECT_NE(errors.find("playing without sound"), std::string::npos) << errors;
  }
}

}  // namespace

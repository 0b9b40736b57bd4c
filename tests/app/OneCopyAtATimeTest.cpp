#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/PreferencesLock.h"
#include "services/sqlite/SqlitePreferences.h"
#include "support/TemporaryFolder.h"

namespace Brimvale::Testing {
namespace {

struct ProgramRun {
  int exitCode;
  std::string errors;
  double seconds;
};

// The game's own program on a preferences file, with nothing to draw on.
ProgramRun Holdem(const std::string& arguments, const TemporaryFolder& folder) {
  const std::string errorsFile = (folder / "stderr.txt").string();
  const std::string command =
      "env SDL_AUDIODRIVER=dummy '" BRIMVALE_BIN_DIR "/holdem' " + arguments + " >/dev/null 2>'" + errorsFile + "'";
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::ifstream in(errorsFile);
  std::stringstream errors;
  errors << in.rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, errors.str(), seconds};
}

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

class OneCopyAtATime : public testing::Test {
 protected:
  void SetUp() override { Engine::SqlitePreferences(_prefs).SetString("CurrentWallet", "777"); }
  std::string HeadlessGame() const { return "--headless --screen Lobby --seconds 1 --prefs '" + _prefs.string() + "'"; }

  TemporaryFolder _folder;
  const std::filesystem::path _prefs = _folder / "prefs.sqlite";
};

TEST_F(OneCopyAtATime, ASecondCopySaysTheGameIsOpenAndLeavesAtOnceTouchingNothing) {
  const PreferencesLock first(_prefs);
  ASSERT_TRUE(first.IsHeld());
  const std::string before = Bytes(_prefs);

  const ProgramRun second = Holdem(HeadlessGame(), _folder);
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(Lines(second.errors), 1) << second.errors;
  EXPECT_NE(second.errors.find("already open"), std::string::npos) << second.errors;
  EXPECT_LT(second.seconds, 1.0);
  EXPECT_EQ(Bytes(_prefs), before);
  EXPECT_FALSE(std::filesystem::exists(_folder / "prefs.sqlite-wal"));
}

TEST_F(OneCopyAtATime, TheLockGoesWithACopyThatWasKilled) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    const PreferencesLock lock(_prefs);
    const char held = lock.IsHeld() ? 'y' : 'n';
    if (write(ready[1], &held, 1) != 1) _exit(2);
    pause();
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  EXPECT_EQ(Holdem(HeadlessGame(), _folder).exitCode, 1) << "the first copy still plays";

  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  const ProgramRun next = Holdem(HeadlessGame(), _folder);
  EXPECT_EQ(next.exitCode, 0) << next.errors;
  close(ready[0]);
  close(ready[1]);
}

TEST_F(OneCopyAtATime, APreferencesPathThatCannotHoldAFilePlaysOnAndSaysOnceThatNothingWillBeSaved) {
  std::filesystem::create_directory(_folder / "a folder");
  for (const std::filesystem::path& path : {_folder / "a folder", _folder / "missing" / "prefs.sqlite"}) {
    SCOPED_TRACE(path);
    const ProgramRun run = Holdem("--headless --screen Lobby --seconds 1 --prefs '" + path.string() + "'", _folder);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Lines(run.errors), 1) << run.errors;
    EXPECT_NE(run.errors.find("nothing will be saved"), std::string::npos) << run.errors;
  }
}

}  // namespace
}  // namespace Brimvale::Testing

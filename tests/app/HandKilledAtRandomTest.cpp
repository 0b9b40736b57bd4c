// The table's program killed (SIGKILL, as a phone's system ends an app) at random moments of its
// hands, again and again on one preferences file. After each kill the file must hold what the next
// start needs: the wallet, the kept hand's bets and what its peeks cost add up to the chips the
// player had before the hand, and the next start takes up that same hand.
//
// The suite kills it 60 times; BRIMVALE_KILLS=1000 build/bin/tests_app --gtest_filter='HandKilled*'
// is the full count.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "configuration/Settings.h"
#include "engine/prefs/Preferences.h"
#include "hand/HandRecord.h"
#include "services/sqlite/SqlitePreferences.h"
#include "support/ScopedServices.h"
#include "support/TemporaryFolder.h"
#include "table/HandKeeper.h"
#include "table/HoldemPokerDealer.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;

constexpr int SUITE_KILLS = 60;
constexpr int HUMAN = HoldemPokerDealer::MAIN_SEAT_2;
// A run lives this long at most before it is killed: a few hands, the disk writing behind them.
constexpr int LONGEST_RUN_MS = 400;

int Kills() {
  const char* asked = std::getenv("BRIMVALE_KILLS");
  return asked ? std::atoi(asked) : SUITE_KILLS;
}

// What the next start finds in the file.
struct Found {
  Money wallet;
  std::optional<KeptHand> kept;
  std::unique_ptr<HoldemHand> hand;
  std::optional<Money> stake;

  bool Unfinished() const {
    return hand && hand->NextStep() != HoldemHand::Step::Showdown && hand->NextStep() != HoldemHand::Step::Win &&
           !hand->IsOver();
  }
};

Found Read(const std::filesystem::path& file) {
  Engine::Preferences::Use(std::make_unique<Engine::SqlitePreferences>(file));
  Engine::IPreferences& store = Engine::Preferences::Current();
  Found found;
  found.wallet = Quellory::Configuration::Settings::GetSettings().CurrentWallet();
  found.stake = Money::TryParse(store.GetString(HandKeeper::STAKE_KEY, ""));
  if (store.HasKey(HandKeeper::HAND_KEY)) {
    // Throws when a kill left a hand that cannot be read back.
    found.kept = KeptHand::Read(store.GetString(HandKeeper::HAND_KEY, ""));
    found.hand = HandRecord::Read(found.kept->record);
  }
  Engine::Preferences::Use(nullptr);
  return found;
}

// Runs the table on the file until killed after the given time; returns what it wrote.
std::string RunAndKill(const std::filesystem::path& file, std::uint64_t seed, std::chrono::milliseconds life) {
  const std::filesystem::path output = file.parent_path() / "output.txt";
  const pid_t run = fork();
  if (run == 0) {
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    const std::string program = std::string(BRIMVALE_BIN_DIR) + "/holdem-sim";
    const std::string seedText = std::to_string(seed);
    execl(program.c_str(), program.c_str(), "--hands", "100000000", "--seed", seedText.c_str(), "--prefs", file.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  std::this_thread::sleep_for(life);
  kill(run, SIGKILL);
  int status = 0;
  waitpid(run, &status, 0);
  std::ifstream written(output);
  return {std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
}

TEST(HandKilledAtRandomTest, EveryKillLeavesTheChipsWholeAndTheSameHandToTakeUp) {
  ScopedServices services;
  TemporaryFolder folder;
  const std::filesystem::path file = folder / "prefs.sqlite";
  std::mt19937 random(20270104);
  std::uniform_int_distribution<int> life(10, LONGEST_RUN_MS);

  int midHand = 0, takenUp = 0;
  Found before;
  for (int kill = 0; kill < Kills(); ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill + 1));
    const std::string output =
        RunAndKill(file, static_cast<std::uint64_t>(kill + 1), std::chrono::milliseconds(life(random)));
    // A run says only whether it took up the hand it found; anything else (a chip lost, a sanitizer's
    // report) is a fault.
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) ASSERT_EQ(line.rfind("first hand kept: ", 0), 0u) << output;
    const bool cutShort = output.find("first hand kept: the hand cut short") != std::string::npos;
    const bool newHand = output.find("first hand kept: a new hand") != std::string::npos;
    if (before.Unfinished()) {
      EXPECT_FALSE(newHand) << "the hand cut short was not taken up";
      if (cutShort) ++takenUp;
    } else {
      EXPECT_FALSE(cutShort) << "no hand was left to take up";
    }

    Found found;
    ASSERT_NO_THROW(found = Read(file)) << "a kill left a kept hand that cannot be read back";
    if (!found.hand) {
      EXPECT_FALSE(found.stake) << "a stake without its hand";
      before = std::move(found);
      continue;
    }
    const Money start = found.hand->Start().seats[HUMAN].wallet;
    const Money bets = start - found.hand->Seat(HUMAN).wallet;
    EXPECT_EQ(found.wallet + bets + found.kept->peeksPaid, found.kept->before)
        << "wallet " << found.wallet.ToString() << ", bets " << bets.ToString() << ", peeks "
        << found.kept->peeksPaid.ToString();
    EXPECT_EQ(start + found.kept->peeksPaid, found.kept->before) << "the hand plays on the wallet the peeks left";
    EXPECT_EQ(found.stake, bets);
    if (bets > 0) ++midHand;
    // A hand taken up and cut again is still the same hand, only further on.
    if (before.hand && HandRecord::Write(*before.hand).substr(0, HandRecord::Write(*before.hand).find("decisions")) ==
                           found.kept->record.substr(0, found.kept->record.find("decisions"))) {
      const auto& earlier = before.hand->Decisions();
      const auto& later = found.hand->Decisions();
      ASSERT_GE(later.size(), earlier.size());
      for (std::size_t i = 0; i < earlier.size(); ++i)
        EXPECT_TRUE(earlier[i].action == later[i].action && earlier[i].bet == later[i].bet) << "decision " << i;
    }
    before = std::move(found);
  }
  std::cout << Kills() << " kills: " << midHand << " with the player's chips in a hand, " << takenUp
            << " hands taken up\n";
  // The kills must land where it matters: in hands with the player's chips in them, and in hands taken up.
  EXPECT_GE(midHand, Kills() / 4);
  EXPECT_GE(takenUp, Kills() / 8);
}

}  // namespace
}  // namespace Brimvale::Testing

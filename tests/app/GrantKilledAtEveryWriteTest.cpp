#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "configuration/Settings.h"
#include "engine/prefs/FaultyFileSystem.h"
#include "screens/ChipRewards.h"
#include "services/sqlite/SqlitePreferences.h"
#include "support/ScopedServices.h"
#include "support/TemporaryFolder.h"

namespace Brimvale::Testing {
namespace {

using Engine::SqlitePreferences;
using Engine::Testing::FaultyFileSystem;

constexpr const char* WALLET = "CurrentWallet";

struct Grant {
  const char* name;
  bool (ChipRewards::*take)();
  const char* timeKey;
  const char* grantedWallet;
};

class GrantKilledAtEveryWrite : public testing::TestWithParam<Grant> {};

// A game killed at any write of a reward leaves its chips and its time together, or neither:
// chips without the time could be taken again, a time without the chips is a reward lost.
TEST_P(GrantKilledAtEveryWrite, LeavesTheChipsAndTheRewardTimeBothSavedOrNeither) {
  const ScopedServices services;
  const TemporaryFolder folder;
  for (int write = 1;; ++write) {
    const std::filesystem::path path = folder / ("prefs" + std::to_string(write) + ".sqlite");
    SqlitePreferences(path).SetString(WALLET, "1000");
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      FaultyFileSystem& disk = FaultyFileSystem::Get();
      Engine::Preferences::Use(std::make_unique<SqlitePreferences>(path, FaultyFileSystem::NAME));
      ChipRewards rewards(Quellory::Configuration::Settings::GetISettings());
      disk.KillAtWrite(write);
      _exit((rewards.*GetParam().take)() ? 0 : 1);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "write " << write;

    const SqlitePreferences saved(path);
    const bool timeSaved = saved.HasKey(GetParam().timeKey);
    const std::string wallet = saved.GetString(WALLET, "");
    EXPECT_EQ(wallet, timeSaved ? GetParam().grantedWallet : "1000") << "killed at write " << write;
    if (WEXITSTATUS(status) != FaultyFileSystem::KILLED) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
      EXPECT_TRUE(timeSaved);
      EXPECT_GT(write, 1) << "the grant wrote nothing";
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rewards, GrantKilledAtEveryWrite,
                         testing::Values(Grant{"FreeChips", &ChipRewards::TakeFreeChips, "LastTimeGotFreeChips",
                                               "26000"},
                                         Grant{"Advert", &ChipRewards::PayAdvert, "LastTimeWatchedAd", "251000"}),
                         [](const auto& grant) { return std::string(grant.param.name); });

}  // namespace
}  // namespace Brimvale::Testing

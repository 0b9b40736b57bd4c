/*
 * Checks how players get their portraits and wiring, using a real screen and picture files in a
 * temporary folder. SetUp writes the pictures, and each test then opens a screen whose factory
 * loads them on creation, so files must be added or removed before OpenFactory. Pictures 0 to 27
 * belong to the bots, and the human's picture is the avatar setting plus 28. Bots draw from a
 * shared pool, while the human is made once per factory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "configuration/Settings.h"
#include "engine/core/Random.h"
#include "players/PlayerFactory.h"
#include "support/HeadlessApp.h"
#include "support/ScopedServices.h"
#include "support/TemporaryFolder.h"
#include "support/TestBoard.h"

namespace Brimvale {
namespace {

// A 1x1 white picture.
constexpr unsigned char PNG_1X1[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                                     0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                                     0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
                                     0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03, 0xfd, 0xfb, 0x5e, 0x6b, 0x2b,
                                     0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Keeps every value it is given in order, so a test can tell a single call from repeated ones.
class RecordingBetControls final : public IBetControls {
 public:
  void EnableBetControls(bool enable) override { enabled.push_back(enable); }
  std::vector<bool> enabled;
};

// The 46 avatar pictures in a resource folder of their own, and the factory on a screen.
class PlayerFactoryTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(_root / "Textures" / "Avatars");
    for (int i = 0; i < 46; ++i) WritePicture(i);
    _services.UseResourceRoot(_root.Path());
    // A fixed seed makes the random choice of bots repeat from run to run.
    Engine::Random::Seed(7);
  }

  void WritePicture(int number) const {
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before a factory looks for them.
    std::ofstream(AvatarFile(number), std::ios::binary).write(reinterpret_cast<const char*>(PNG_1X1), sizeof PNG_1X1);
  }
  std::filesystem::path AvatarFile(int number) const {
    return _root / ("Textures/Avatars/Avatars_" + std::to_string(number) + ".png");
  }

  // Opens a screen holding the factory: its pictures load when the object is created.
  PlayerFactory& OpenFactory() {
    // The counter outlives single tests and gives each opened screen a name of its own, also when
    // one test opens several.
    static int screens = 0;
    Engine::Scene& scene = _app.Open("PlayerFactoryTest" + std::to_string(++screens), [](Engine::Scene& screen) {
      screen.CreateObject("PlayerFactory").AddComponent<PlayerFactory>();
    });
    return *scene.FindObjectOfType<PlayerFactory>();
  }

  // Members are destroyed in reverse order, so the folder outlasts the services and the app that
  // read from it.
  Testing::TemporaryFolder _root;
  Testing::ScopedServices _services;
  TestSupport::HeadlessApp _app;
};

// A set drops duplicates, so 28 picks can equal the 28 expected names only if no portrait came
// twice. Each bot's strategy must also point back to that same bot.
TEST_F(PlayerFactoryTest, TwentyEightBotsGetTheTwentyEightBotPortraitsEachOnce) {
  PlayerFactory& factory = OpenFactory();
  std::set<std::string> portraits;
  for (int i = 0; i < PlayerFactory::MAX_BOT_AVATARS; ++i) {
    const auto bot = factory.GetRandomBotPlayer();
    EXPECT_FALSE(bot->IsHumanPlayer());
    ASSERT_NE(bot->PlayStrategy(), nullptr);
    EXPECT_EQ(bot->PlayStrategy()->Player(), bot.get());
    portraits.insert(bot->Sprite()->name);
  }
  std::set<std::string> expected;
  for (int i = 0; i < 28; ++i) expected.insert("Avatars_" + std::to_string(i));
  EXPECT_EQ(portraits, expected);

  // The 29th bot finds every portrait used, so any of the 28 may come again, but never one of the
  // human's.
  EXPECT_EQ(expected.count(factory.GetRandomBotPlayer()->Sprite()->name), 1u) << "the pool starts again";
}

TEST_F(PlayerFactoryTest, TheHumansPortraitFollowsTheAvatarSetting) {
  // The lowest and highest settings that have a picture: 0 + 28 = 28 and 17 + 28 = 45, the last of
  // the 46. Each needs a new factory, because a factory keeps the human it has made.
  for (int avatar : {0, 17}) {
    Quellory::Configuration::Settings::GetSettings().SetCurrentAvatar(avatar);
    EXPECT_EQ(OpenFactory().HumanPlayer()->Sprite()->name, "Avatars_" + std::to_string(avatar + 28));
  }
}

TEST_F(PlayerFactoryTest, TheHumanIsCreatedOnceAndReachesTheTablesControls) {
  RecordingBetControls controls;
  PlayerFactory& factory = OpenFactory();
  factory.betControls = [&controls] { return &controls; };
  const auto human = factory.HumanPlayer();
  // Changing the setting after the human exists must not alter the portrait: it stays Avatars_28
  // rather than becoming Avatars_33.
  Quellory::Configuration::Settings::GetSettings().SetCurrentAvatar(5);
  EXPECT_EQ(factory.HumanPlayer(), human);
  EXPECT_EQ(human->Sprite()->name, "Avatars_28");
  EXPECT_TRUE(human->IsHumanPlayer());

  Testing::TestBoard board;
  EXPECT_EQ(human->Play(BettingRound::PreFlop, board, 100, 20), PlayAction::WaitForHumanResponse);
  EXPECT_EQ(controls.enabled, std::vector<bool>{true});
}

TEST_F(PlayerFactoryTest, AMissingPortraitIsAnError) {
  std::filesystem::remove(AvatarFile(12));
  // A missing bot picture already fails while the screen opens, since the bots' portraits are
  // loaded with the factory.
  EXPECT_THROW(OpenFactory(), std::out_of_range);

  // Puts the bot picture back, so that only the human's is missing in the second half. Setting 12
  // asks for 12 + 28 = 40, and that error comes from HumanPlayer, not from opening the screen.
  WritePicture(12);
  std::filesystem::remove(AvatarFile(40));
  Quellory::Configuration::Settings::GetSettings().SetCurrentAvatar(12);
  PlayerFactory& factory = OpenFactory();
  try {
    factory.HumanPlayer();
    FAIL() << "expected an error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "There is no avatar picture named 'Avatars_40' in Textures/Avatars.");
  }
}

}  // namespace
}  // namespace Brimvale

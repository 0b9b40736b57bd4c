#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cards/Card.h"
#include "cards/CommunityCards.h"
#include "configuration/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/HoldemPokerScreen.h"
#include "players/IPlayer.h"
#include "presentation/Floating.h"
#include "presentation/MoveTowardsMoneyText.h"
#include "support/HeadlessApp.h"
#include "support/ScopedServices.h"
#include "support/ScriptedRandom.h"
#include "support/ScriptedStrategy.h"
#include "support/Taps.h"
#include "table/HandKeeper.h"
#include "table/HoldemPokerDealer.h"
#include "table/Seat.h"
#include "table/SeatRing.h"

namespace Brimvale::Testing {

// The real table screen on the headless backend, in virtual time, with a fresh
// store of settings. The bots sit in seats 0, 1, 3 and 4 in that order and the
// dealer-button token lies where the test asks for the first hand; shuffles
// repeat from test to test. Every bot plays from a script (by default it checks
// or calls), so a test tells exactly the hand it needs.
class TableFixture : public ::testing::Test {
 protected:
  static constexpr float STEP = Engine::Application::FIXED_STEP;
  static constexpr int HUMAN_SEAT = HoldemPokerDealer::MAIN_SEAT_2;
  static constexpr int BOT_SEATS[] = {0, 1, 3, 4};

  TableFixture() {
    _services.UseTickCount(&NextShuffleTick);
    ShuffleTicks() = 0;
    Engine::ScreenRegistry::Register(HoldemPokerScreen::NAME, HoldemPokerScreen::Build);
    Engine::ScreenRegistry::Register("Lobby", [](Engine::Scene&) {});
  }

  static Quellory::Configuration::Settings& Settings() { return Quellory::Configuration::Settings::GetSettings(); }

  // Opens the table with the human holding wallet; the first hand's token lies on buttonSeat
  // (a seat whose player plays that hand). Returns once every bot sits and plays its script.
  // No hand of an earlier table is kept to take up.
  HoldemPokerDealer& OpenTable(const Engine::Money& wallet, int buttonSeat = HUMAN_SEAT, std::uint64_t seed = 7) {
    Settings().SetCurrentWallet(wallet);
    HandKeeper::EraseKept();
    ScriptedRandom& seating = ScriptedRandom::Install();
    // Per bot: its wait, then the first free seat, the first free portrait, the first strategy.
    seating.QueueFloats({0, 0, 0, 0});
    seating.QueueInts({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, SeatRing::PreviousSeatIndex(buttonSeat)});
    _app.app.OpenScreen(HoldemPokerScreen::NAME);
    EXPECT_TRUE(RunUntil([&] { return seating.RemainingInts() == 0; }, 5)) << "the bots never sat";
    Engine::Random::Seed(seed);
    for (int seat : BOT_SEATS) Script(seat, {});
    return Dealer();
  }

  HoldemPokerDealer& Dealer() const {
    auto* dealer = _app.app.CurrentScene()->FindObjectOfType<HoldemPokerDealer>();
    if (!dealer) throw std::logic_error("The open screen has no dealer.");
    return *dealer;
  }
  IPlayer& PlayerAt(int seat) const { return *Dealer().GetPlayer(seat); }
  IPlayer& Human() const { return *Dealer().Human(); }

  // Gives the bot in seat its moves for the rest of the visit.
  ScriptedStrategy& Script(int seat, std::initializer_list<ScriptedStrategy::Step> steps) {
    IPlayer& bot = PlayerAt(seat);
    auto strategy = std::make_shared<ScriptedStrategy>(&bot, steps);
    strategy->onTurn = [this, seat] { _botTurns.push_back(seat); };
    bot.SetPlayStrategy(strategy);
    return *strategy;
  }
  // The seats of the scripted bots in the order they were asked to play; taking them clears the record.
  std::vector<int> TakeBotTurns() { return std::exchange(_botTurns, {}); }

  void Run(double seconds) { _app.app.RunSeconds(seconds, STEP); }
  bool RunUntil(const std::function<bool()>& done, double maxSeconds = 120) {
    double end = Engine::Time::Now() + maxSeconds;
    while (!done()) {
      if (Engine::Time::Now() > end) return false;
      _app.app.Frame(STEP);
    }
    return true;
  }
  bool RunUntilHumansTurn() {
    return RunUntil([&] { return Dealer().foldButton->interactable; });
  }
  bool RunUntilHandEnds() {
    return RunUntil([&] { return Dealer().nextRoundButton->interactable; });
  }

  // A tap at the middle of the button's image, delivered the way a finger's would be.
  void Press(Engine::UIButton* button) {
    auto* image = button->gameObject().GetComponent<Engine::UIImage>();
    ASSERT_NE(image, nullptr) << button->gameObject().Name() << " has no image to tap";
    TestSupport::Tap(_app.app, *image);
  }
  // The button a caption belongs to (the dealer keeps some buttons only by their captions).
  static Engine::UIButton* ButtonOf(const Engine::UIText* caption) {
    return caption->gameObject().Parent()->GetComponent<Engine::UIButton>();
  }
  // A tap on the screen where the main camera shows a point of the table.
  void Tap(Engine::Vector3 world) { TestSupport::TapWorld(_app.app, world); }
  void TapCard(const ICard* card) { Tap(dynamic_cast<const Card&>(*card).transform().Position()); }
  Engine::GameObject& BoardPlace(int index) const {
    CommunityCards& board = *Dealer().communityCards;
    Engine::GameObject* places[] = {board.Pocket1, board.Pocket2, board.Pocket3, board.Pocket4, board.Pocket5};
    return *places[index];
  }

  std::string ActionLabel(int seat) const { return Dealer().GetSeat(seat).ActionLabel().text; }
  std::string WalletLabel(int seat) const { return Dealer().GetSeat(seat).WalletLabel().text; }
  std::string PotLabel() const { return Dealer().potText->text; }
  static bool IsEnabled(const Engine::UIButton* button) { return button->interactable; }
  static bool FaceUp(const ICard* card) { return card && card->IsFlipped(); }
  // Whether the last frame drew the card's face (every face is its own image; the backs are shared).
  bool ShowsFace(const ICard* card) const {
    auto& front = *dynamic_cast<const Card&>(*card).gameObject().FindChild(Card::FRONT);
    const Engine::SpritePtr& face = front.GetComponent<Engine::SpriteRenderer>()->sprite;
    for (const auto& command : _app.app.LastDrawList().commands)
      if (auto* quad = std::get_if<Engine::QuadCommand>(&command); quad && quad->sprite == face) return true;
    return false;
  }
  // Whether a card shows the darker tint of a dimmed card on its face.
  static bool LooksDimmed(const ICard* card) {
    auto& front = *dynamic_cast<const Card&>(*card).gameObject().FindChild(Card::FRONT);
    return front.GetComponent<Engine::SpriteRenderer>()->color.r < 0.75f;
  }

  // The amounts flying between seats and the pot, and the messages floating up, right now.
  std::vector<std::string> FlyingAmounts() const { return LiveTexts<MoveTowardsMoneyText>(); }
  std::vector<std::string> FloatingMessages() const { return LiveTexts<Floating>(); }

  std::vector<std::string> SoundsPlayed() const {
    std::vector<std::string> names;
    for (const auto& sound : _app.platform.PlayedSounds()) names.push_back(sound.clip);
    return names;
  }
  long Count(const std::string& clip) const {
    auto names = SoundsPlayed();
    return std::count(names.begin(), names.end(), clip);
  }

  // Every chip in front of the players and in the pots.
  Engine::Money ChipsOnTable() const {
    Engine::Money chips = Dealer().potManager.TotalAmount();
    for (int seat = 0; seat < HoldemPokerDealer::SEAT_COUNT; ++seat)
      if (IPlayer* player = Dealer().GetPlayer(seat)) chips += player->Wallet() + player->CurrentBet();
    return chips;
  }

  std::string SceneName() const { return _app.app.CurrentScene()->Name(); }

  ScopedServices _services;
  TestSupport::HeadlessApp _app;

 private:
  std::vector<int> _botTurns;
  static std::int64_t& ShuffleTicks() {
    static std::int64_t ticks = 0;
    return ticks;
  }
  static std::int64_t NextShuffleTick() { return ++ShuffleTicks(); }

  template <typename Mover>
  std::vector<std::string> LiveTexts() const {
    std::vector<std::string> texts;
    for (Mover* mover : _app.app.CurrentScene()->template FindObjectsOfType<Mover>()) {
      Engine::GameObject& object = mover->gameObject();
      if (object.ActiveInHierarchy() && !object.IsDestroyed())
        texts.push_back(object.GetComponent<Engine::WorldText>()->text);
    }
    return texts;
  }
};

}  // namespace Brimvale::Testing

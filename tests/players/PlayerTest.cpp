/*
 * Checks the money, folding and turn-taking that players share, and where bots and the human
 * differ. A bet moves chips from wallet to current bet, limited by what the wallet holds. The
 * human's wallet lives in the settings, and a human turn only switches on the controls and waits,
 * whereas a bot hands its turn to a strategy or folds without one. Small recording doubles for the
 * controls and the strategy show what was passed on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "configuration/Settings.h"
#include "engine/money/CurrencyFormat.h"
#include "players/BotPlayer.h"
#include "players/HumanPlayer.h"
#include "players/IPlayStrategy.h"
#include "support/ScopedServices.h"
#include "support/TestBoard.h"
#include "support/TestSeat.h"

namespace Brimvale {
namespace {

using Engine::Money;
using Quellory::Configuration::Settings;

// An expected list of one true value proves both that the controls were switched on and that it
// happened once.
class RecordingBetControls final : public IBetControls {
 public:
  void EnableBetControls(bool enable) override { enabled.push_back(enable); }
  std::vector<bool> enabled;
};

// Bets what it is told and reports what it was asked.
class RecordingStrategy final : public IPlayStrategy {
 public:
  IPlayer* Player() const override { return _player; }
  void SetPlayer(IPlayer* player) override { _player = player; }
  PlayAction HoldemPlay(BettingRound bettingRound, const ICommunityCards& communityCards, const Money& currentAskingBet,
                        const Money& blindAmount) override {
    round = bettingRound;
    // The address is kept rather than a copy, so the test can check that the strategy saw the very
    // same board.
    board = &communityCards;
    asking = currentAskingBet;
    blind = blindAmount;
    // The 30 differs from the asking bet and the blind, so a current bet of 30 can only come from
    // here. SetPlayer must have been called first, because the pointer starts as null.
    _player->Bet(30);
    return PlayAction::Call;
  }
  BettingRound round = BettingRound::PreFlop;
  const ICommunityCards* board = nullptr;
  Money asking, blind;

 private:
  IPlayer* _player = nullptr;
};

class PlayerTest : public testing::Test {
 protected:
  Testing::ScopedServices services;
  Testing::TestBoard board;
  RecordingBetControls controls;
  // Players receive a function instead of the controls themselves, so the controls can be looked
  // up when a turn comes.
  std::function<IBetControls*()> tableControls = [this] { return &controls; };
};

TEST_F(PlayerTest, ANewPlayerHasNothingAndFolds) {
  Player player(nullptr);
  EXPECT_EQ(player.Name(), "");
  EXPECT_EQ(player.Wallet(), Money(0));
  EXPECT_EQ(player.CurrentBet(), Money(0));
  EXPECT_EQ(player.LastPlayAction(), PlayAction::None);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_FALSE(player.Folded());
  EXPECT_FALSE(player.PreviouslyPlayedAllIn());
  EXPECT_EQ(player.Raises(), 0);
  EXPECT_EQ(player.PlayStrategy(), nullptr);
  EXPECT_EQ(player.Seat(), nullptr);
  EXPECT_FALSE(player.IsHumanPlayer());
  // With no strategy set, a plain player folds instead of failing.
  EXPECT_EQ(player.Play(BettingRound::PreFlop, board, 100, 20), PlayAction::Fold);
}

TEST_F(PlayerTest, ABotStartsWithFiveMillionAndTheHumanIsHuman) {
  EXPECT_EQ(BotPlayer(nullptr).Wallet(), Money(5000000));
  EXPECT_FALSE(BotPlayer(nullptr).IsHumanPlayer());
  EXPECT_TRUE(HumanPlayer(nullptr, tableControls).IsHumanPlayer());
}

// The second bet adds to the first rather than replacing it: 100 + 50 = 150, while the wallet goes
// from 1000 to 900 to 850.
TEST_F(PlayerTest, BettingMovesChipsFromTheWalletToTheCurrentBet) {
  Player player(nullptr);
  player.SetWallet(1000);
  player.Bet(100);
  EXPECT_EQ(player.CurrentBet(), Money(100));
  EXPECT_EQ(player.Wallet(), Money(900));
  player.Bet(50);
  EXPECT_EQ(player.CurrentBet(), Money(150));
  EXPECT_EQ(player.Wallet(), Money(850));
  EXPECT_FALSE(player.HasEmptyWallet());
  EXPECT_EQ(player.WalletText(), Engine::CurrencyFormat::Format(850));
  EXPECT_EQ(player.CurrentBetText(), Engine::CurrencyFormat::Format(150));
}

TEST_F(PlayerTest, ABetAboveTheWalletBetsTheWholeWallet) {
  Player player(nullptr);
  // A fractional wallet shows that the limit is exact: a bet of 100 becomes 30.5 and leaves
  // precisely zero.
  player.SetWallet(Money::Parse("30.5"));
  player.Bet(100);
  EXPECT_EQ(player.CurrentBet(), Money::Parse("30.5"));
  EXPECT_EQ(player.Wallet(), Money(0));
  EXPECT_TRUE(player.HasEmptyWallet());
}

TEST_F(PlayerTest, FoldingDimsTheSeatAndClearingItUndims) {
  Testing::TestSeat seat;
  Player player(nullptr);
  player.Sit(&seat);
  player.SetFolded(true);
  EXPECT_TRUE(player.Folded());
  EXPECT_TRUE(seat.Dim());
  player.SetFolded(false);
  EXPECT_FALSE(seat.Dim());
  // A player without a seat has nothing to dim, so folding is refused with an error instead of
  // being ignored.
  EXPECT_THROW(Player(nullptr).SetFolded(true), std::logic_error);
}

// The human keeps no separate balance: betting 100 of 1000 writes 900 to the settings, a second
// human made afterwards reads 900, and a later change to 42 shows in the first one too.
TEST_F(PlayerTest, TheHumansWalletIsThePersistedWallet) {
  Settings::GetSettings().SetCurrentWallet(1000);
  HumanPlayer human(nullptr, tableControls);
  EXPECT_EQ(human.Wallet(), Money(1000));

  human.Bet(Money(100));
  EXPECT_EQ(Settings::GetSettings().CurrentWallet(), Money(900));
  EXPECT_EQ(HumanPlayer(nullptr, tableControls).Wallet(), Money(900));

  Settings::GetSettings().SetCurrentWallet(42);  // a free-chips grant elsewhere is seen at once
  EXPECT_EQ(human.Wallet(), Money(42));
  EXPECT_EQ(human.WalletText(), Engine::CurrencyFormat::Format(42));
}

TEST_F(PlayerTest, TheHumansTurnEnablesTheBettingControlsAndWaits) {
  Settings::GetSettings().SetCurrentWallet(1000);
  HumanPlayer human(nullptr, tableControls);
  EXPECT_EQ(human.Play(BettingRound::PreRiver, board, 100, 20), PlayAction::WaitForHumanResponse);
  EXPECT_EQ(controls.enabled, std::vector<bool>{true});
  // Waiting must cost nothing: chips move only once the human has answered, so the wallet and the
  // bet are unchanged.
  EXPECT_EQ(human.Wallet(), Money(1000));
  EXPECT_EQ(human.CurrentBet(), Money(0));

  // Building a human whose lookup returns null is allowed; the error comes when a turn actually
  // needs the controls.
  HumanPlayer unwired(nullptr, [] { return static_cast<IBetControls*>(nullptr); });
  EXPECT_THROW(unwired.Play(BettingRound::PreFlop, board, 100, 20), std::logic_error);
}

TEST_F(PlayerTest, ABotPlaysThroughItsStrategyOrFolds) {
  BotPlayer bot(nullptr);
  // Played before a strategy is set, the turn ends in a fold and leaves the starting five million
  // untouched.
  EXPECT_EQ(bot.Play(BettingRound::PreFlop, board, 100, 20), PlayAction::Fold);
  EXPECT_EQ(bot.Wallet(), Money(5000000));

  auto strategy = std::make_shared<RecordingStrategy>();
  // The link is needed both ways: the strategy bets through its player, and the bot passes its
  // turn to the strategy.
  strategy->SetPlayer(&bot);
  bot.SetPlayStrategy(strategy);
  // The bot returns the strategy's own action and forwards the round, board, asking bet and blind
  // unchanged, as the checks below confirm.
  EXPECT_EQ(bot.Play(BettingRound::PreShowdown, board, 100, 20), PlayAction::Call);
  EXPECT_EQ(strategy->round, BettingRound::PreShowdown);
  EXPECT_EQ(strategy->board, &board);
  EXPECT_EQ(strategy->asking, Money(100));
  EXPECT_EQ(strategy->blind, Money(20));
  EXPECT_EQ(bot.CurrentBet(), Money(30));
}

}  // namespace
}  // namespace Brimvale

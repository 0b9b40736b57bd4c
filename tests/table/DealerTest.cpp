// The dealer's own rules, one at a time, on the table screen before any hand:
// seat walking, the blinds by wallet, and the errors of states and actions
// that have no case.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/PokerDeck.h"
#include "engine/money/CurrencyFormat.h"
#include "players/Player.h"
#include "players/PlayerFactory.h"
#include "support/TableFixture.h"
#include "table/SeatRing.h"

namespace Brimvale::Testing {
namespace {

using Engine::Money;

// The table screen opened but not yet started, with plain players put in the seats by hand.
class DealerTest : public TableFixture {
 protected:
  HoldemPokerDealer& OpenWithoutPlaying() {
    _app.app.OpenScreen(HoldemPokerScreen::NAME);
    return Dealer();
  }
  Player& SitIn(int seat) {
    auto& player = *_players.emplace_back(std::make_unique<Player>(nullptr));
    Dealer().GetSeat(seat).Sit(&player);
    player.Sit(&Dealer().GetSeat(seat));
    return player;
  }
  std::vector<std::unique_ptr<Player>> _players;
};

TEST_F(DealerTest, TheTableOpensWithItsCaptionsItsBettingButtonsOffAndThePanelsHidden) {
  HoldemPokerDealer& d = OpenWithoutPlaying();
  EXPECT_FALSE(d.callPanel->ActiveSelf() || d.raisePanel->ActiveSelf() || d.handRankingsCamera->ActiveSelf());
  _app.app.Frame(STEP);
  const std::vector<std::pair<Engine::UIText*, std::string>> captions{{d.backButtonText, "Back"},
                                                                      {d.nextRoundButtonText, "Play Again"},
                                                                      {d.checkButtonText, "Check"},
                                                                      {d.callButtonText, "Call"},
                                                                      {d.foldButtonText, "Fold"},
                                                                      {d.raiseButtonText, "Raise"},
                                                                      {d.allInButtonText, "All In"},
                                                                      {d.fullPotButtonText, "Full Pot"},
                                                                      {d.halfPotButtonText, "Half Pot"},
                                                                      {d.decreaseBlindButtonText, "- Blind"},
                                                                      {d.increaseBlindButtonText, "+ Blind"},
                                                                      {d.okButtonText, "OK"},
                                                                      {d.cancelButtonText, "Cancel"},
                                                                      {d.handRankingsButtonText, "Poker Hands"}};
  for (const auto& [label, text] : captions) EXPECT_EQ(label->text, text);
  for (Engine::UIButton* button : {d.nextRoundButton, d.checkButton, d.callButton, d.foldButton, d.raiseButton})
    EXPECT_FALSE(IsEnabled(button)) << button->gameObject().Name();
  EXPECT_EQ(d.Hand(), nullptr) << "no hand before the players sit";
  EXPECT_EQ(PotLabel(), "");
}

TEST_F(DealerTest, TurnsGoTowardLowerSeatsAndSkipWhoeverIsNotInTheHand) {
  HoldemPokerDealer& d = OpenWithoutPlaying();
  const SeatRing ring(d.seats);
  std::vector<int> order{2};
  for (int i = 0; i < 5; ++i) order.push_back(SeatRing::NextSeatIndex(order.back()));
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0, 4, 3, 2}));
  EXPECT_EQ(SeatRing::PreviousSeatIndex(4), 0);
  EXPECT_EQ(SeatRing::PreviousSeatIndex(0), 1);

  SitIn(2);
  SitIn(4);
  EXPECT_EQ(ring.NextSeatIndexWithPlayer(2), 4);
  EXPECT_EQ(ring.NextSeatIndexWithPlayer(4), 2);

  Player& folded = SitIn(0);
  folded.SetFolded(true);
  Player& sittingOut = SitIn(3);
  sittingOut.SetIsPlaying(false);
  EXPECT_EQ(ring.NextSeatIndexWithPlayer(2), 0) << "a folded player is still in the hand";
  EXPECT_EQ(ring.NextSeatIndexWithPlayingPlayer(2), 4) << "but has no more turns";
  EXPECT_EQ(ring.PreviousSeatIndexWithPlayingPlayer(4), 2);
  EXPECT_EQ(ring.NextSeatIndexWithPlayer(4), 2) << "a player sitting out is skipped";
  EXPECT_EQ(d.GetPlayingPlayers(), (std::vector<IPlayer*>{&folded, d.GetPlayer(2), d.GetPlayer(4)}));
}

// Each bound of the schedule is inclusive; one chip more moves to the next row.
TEST_F(DealerTest, TheHalfBlindComesFromTheFirstRowWhoseBoundHoldsTheWallet) {
  struct Row {
    long long bound, halfBlind;
  };
  const Row rows[] = {{10000, 20},
                      {40000, 100},
                      {80000, 200},
                      {200000, 500},
                      {400000, 1000},
                      {800000, 2000},
                      {2000000, 5000},
                      {4000000, 10000},
                      {8000000, 20000},
                      {16000000, 40000},
                      {40000000, 100000},
                      {80000000, 200000},
                      {160000000, 400000},
                      {200000000, 500000},
                      {400000000, 1000000},
                      {800000000, 2000000},
                      {2000000000, 5000000},
                      {4000000000, 10000000},
                      {8000000000, 20000000},
                      {20000000000, 50000000},
                      {100000000000, 250000000},
                      {200000000000, 500000000},
                      {500000000000, 2500000000}};
  long long next = 5000000000;
  for (auto row = std::rbegin(rows); row != std::rend(rows); ++row) {
    EXPECT_EQ(HoldemPokerDealer::CalculateHalfBlind(row->bound), Money(row->halfBlind)) << row->bound;
    EXPECT_EQ(HoldemPokerDealer::CalculateHalfBlind(Money(row->bound) + Money::Parse("0.5")), Money(next))
        << row->bound << ".5";
    next = row->halfBlind;
  }
  for (Money poor : {Money(0), Money(-300), Money(1)})
    EXPECT_EQ(HoldemPokerDealer::CalculateHalfBlind(poor), Money(20));
  EXPECT_EQ(HoldemPokerDealer::CalculateHalfBlind(Money::Parse("1000000000000000")), Money(5000000000));
}

TEST_F(DealerTest, AMillionChipsMakeBlindsOf5000And10000AndBotsOf2000000) {
  HoldemPokerDealer& d = OpenTable(1000000);
  EXPECT_EQ(d.HalfBlindAmount(), Money(5000));
  EXPECT_EQ(d.BlindAmount(), Money(10000));
  for (int seat : BOT_SEATS) {
    EXPECT_EQ(PlayerAt(seat).Wallet(), Money(2000000)) << seat;
    EXPECT_EQ(WalletLabel(seat), Engine::CurrencyFormat::Format(2000000)) << seat;
  }
}

TEST_F(DealerTest, AHandRankWithoutACaseFailsWithItsNumber) {
  HoldemPokerDealer& d = OpenWithoutPlaying();
  try {
    d.GetLocalizedHandRank(static_cast<PokerHandRank>(11));
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& error) {
    EXPECT_EQ(std::string(error.what()), "The following PokerHandRank is currently not localized: 11");
  }
  EXPECT_EQ(d.GetLocalizedHandRank(PokerHandRank::ThreeOfAKind), "Trips");
}

// The dealer checks the layout's deck first, then its player factory.
TEST_F(DealerTest, ATableWithoutDeckOrPlayerFactoryDoesNotStart) {
  auto openWith = [&](bool withDeck) {
    Engine::ScreenRegistry::Register("BareTable", [withDeck](Engine::Scene& scene) {
      auto& dealer = scene.CreateObject("Dealer").AddComponent<HoldemPokerDealer>();
      if (withDeck) dealer.pokerDeck = &scene.CreateObject("Deck").AddComponent<PokerDeck>();
    });
    try {
      _app.app.OpenScreen("BareTable");
    } catch (const std::invalid_argument& error) {
      return std::string(error.what());
    }
    return std::string("opened");
  };
  EXPECT_EQ(openWith(false), "Poker deck can not be null. It needs to be set in the Inspector tab.");
  EXPECT_EQ(openWith(true), "Player factory can not be null. It needs to be set in the Inspector tab.");
}

}  // namespace
}  // namespace Brimvale::Testing

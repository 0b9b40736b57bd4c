#include "players/CompetentPlayStrategy.h"

#include "errors/NotImplementedError.h"
#include "players/IPlayer.h"
#include "players/ISeat.h"
#include "ranking/HoldemHandRanker.h"

namespace Brimvale {

namespace {

bool IsCourtOrAce(Rank rank) { return rank == Rank::Ace || rank == Rank::King || rank == Rank::Queen; }

}  // namespace

PlayAction CompetentPlayStrategy::HoldemPlay(BettingRound bettingRound, const ICommunityCards& communityCards,
                                             const Engine::Money& currentAskingBet, const Engine::Money& blindAmount) {
  _currentAskingBet = currentAskingBet;
  _blindAmount = blindAmount;
  const ISeat& seat = *Bettor().Seat();
  ICard& playerCard1 = *seat.FirstCard();
  ICard& playerCard2 = *seat.SecondCard();
  HoldemHandRanker ranker;
  switch (bettingRound) {
    case BettingRound::PreFlop:
      return IsStrongStartingHand(playerCard1, playerCard2) ? AttempToRaise() : DoCheckOrCallOrAllIn();
    case BettingRound::PreTurn:
      return GeneratePlayAction(ranker.GetBestHandWithFiveCards(*communityCards.FirstFlop(),
                                                                *communityCards.SecondFlop(),
                                                                *communityCards.ThirdFlop(), playerCard1, playerCard2));
    case BettingRound::PreRiver:
      return GeneratePlayAction(ranker.GetBestHandWithSixCards(
          *communityCards.FirstFlop(), *communityCards.SecondFlop(), *communityCards.ThirdFlop(),
          *communityCards.Turn(), playerCard1, playerCard2));
    case BettingRound::PreShowdown:
      return GeneratePlayAction(ranker.GetBestHandWithSevenCards(
          *communityCards.FirstFlop(), *communityCards.SecondFlop(), *communityCards.ThirdFlop(),
          *communityCards.Turn(), *communityCards.River(), playerCard1, playerCard2));
  }
  throw NotImplementedError("BettingRound", ToString(bettingRound));
}

bool CompetentPlayStrategy::IsStrongStartingHand(const ICard& first, const ICard& second) const {
  return (IsCourtOrAce(first.Rank()) && IsCourtOrAce(second.Rank())) || first.Rank() == second.Rank();
}

PlayAction CompetentPlayStrategy::GeneratePlayAction(const PokerHandRanker& hand) {
  switch (hand.HandRank()) {
    case PokerHandRank::Flush:
    case PokerHandRank::FullHouse:
    case PokerHandRank::FourOfAKind:
    case PokerHandRank::StraightFlush:
    case PokerHandRank::RoyalFlush: return DoAllIn();
    case PokerHandRank::TwoPair:
    case PokerHandRank::ThreeOfAKind:
    case PokerHandRank::Straight: return AttempToRaise();
    case PokerHandRank::Pair: return DoCheckOrCallOrAllIn();
    case PokerHandRank::HighCard: return DoCheckOrFold();
  }
  throw NotImplementedError("PokerHandRank", std::string(ToString(hand.HandRank())));
}

PlayAction CompetentPlayStrategy::AttempToRaise() {
  return Bettor().Raises() != 0 ? DoCheckOrCallOrAllIn() : DoRaiseOrAllIn();
}

PlayAction CompetentPlayStrategy::DoRaiseOrAllIn() {
  IPlayer& player = Bettor();
  const Engine::Money raise = (_currentAskingBet - player.CurrentBet()) + _blindAmount;
  if (!(player.Wallet() > raise)) return DoAllIn();
  player.Bet(raise);
  player.SetRaises(player.Raises() + 1);
  return PlayAction::Raise;
}

PlayAction CompetentPlayStrategy::DoCheckOrCallOrAllIn() {
  IPlayer& player = Bettor();
  if (player.CurrentBet() == _currentAskingBet) return PlayAction::Check;
  if (!(player.Wallet() + player.CurrentBet() > _currentAskingBet)) return DoAllInOrFold(_blindAmount);
  const Engine::Money toCall = _currentAskingBet - player.CurrentBet();
  if (FoldHighBet(toCall, player.Wallet())) return PlayAction::Fold;
  player.Bet(toCall);
  return PlayAction::Call;
}

PlayAction CompetentPlayStrategy::DoCheckOrFold() const {
  return Bettor().CurrentBet() == _currentAskingBet ? PlayAction::Check : PlayAction::Fold;
}

PlayAction CompetentPlayStrategy::DoAllIn() {
  IPlayer& player = Bettor();
  player.Bet(player.Wallet());
  return PlayAction::AllIn;
}

}  // namespace Brimvale

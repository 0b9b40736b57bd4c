#pragma once

#include "players/BasePlayStrategy.h"
#include "ranking/PokerHandRanker.h"

namespace Brimvale {

// Judges its hole cards before the flop and its best hand afterwards; raises
// at most once per betting round.
class CompetentPlayStrategy final : public BasePlayStrategy {
 public:
  using BasePlayStrategy::BasePlayStrategy;

  // Throws NotImplementedError for a betting round outside the enumeration.
  PlayAction HoldemPlay(BettingRound bettingRound, const ICommunityCards& communityCards,
                        const Engine::Money& currentAskingBet, const Engine::Money& blindAmount) override;

 private:
  bool IsStrongStartingHand(const ICard& first, const ICard& second) const;
  PlayAction GeneratePlayAction(const PokerHandRanker& hand);
  PlayAction AttempToRaise();
  PlayAction DoRaiseOrAllIn();
  PlayAction DoCheckOrCallOrAllIn();
  PlayAction DoCheckOrFold() const;
  PlayAction DoAllIn();

  Engine::Money _currentAskingBet;
  Engine::Money _blindAmount;
};

}  // namespace Brimvale

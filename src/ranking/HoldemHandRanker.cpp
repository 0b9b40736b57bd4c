#include "ranking/HoldemHandRanker.h"

#include "ranking/BestHandFinder.h"

namespace Brimvale {

PokerHandRanker HoldemHandRanker::GetBestHandWithFiveCards(ICard& flop1, ICard& flop2, ICard& flop3, ICard& playerCard1,
                                                           ICard& playerCard2) {
  return PokerHandRanker(flop1, flop2, flop3, playerCard1, playerCard2);
}

PokerHandRanker HoldemHandRanker::GetBestHandWithSixCards(ICard& flop1, ICard& flop2, ICard& flop3, ICard& turn,
                                                          ICard& playerCard1, ICard& playerCard2) {
  _hand = {&flop1, &flop2, &flop3, &turn, &playerCard1, &playerCard2, nullptr};
  return FindBestHand<6>(COMBINATION_INDEXES_WITH_6_CARDS);
}

PokerHandRanker HoldemHandRanker::GetBestHandWithSevenCards(ICard& flop1, ICard& flop2, ICard& flop3, ICard& turn,
                                                            ICard& river, ICard& playerCard1, ICard& playerCard2) {
  _hand = {&flop1, &flop2, &flop3, &turn, &river, &playerCard1, &playerCard2};
  return FindBestHand<7>(COMBINATION_INDEXES_WITH_7_CARDS);
}

// Evaluates the best hand at once rather than ranking every combination, and
// makes the ranker of the combination the search would keep. Given a card
// twice, it runs the search itself, so that the error comes from the first
// combination that holds both copies.
template <std::size_t CARD_COUNT>
PokerHandRanker HoldemHandRanker::FindBestHand(std::span<const Combination> combinations) {
  const std::span<ICard* const, CARD_COUNT> cards(_hand.data(), CARD_COUNT);
  BestHandFinder::BestHand best{};
  const BestHandFinder::Valuation valuation = BestHandFinder::Find<CARD_COUNT>(cards, best);
  if (valuation.rankValue == BestHandFinder::NO_VALUE) return SearchEveryCombination(combinations);
  return PokerHandRanker(PokerHandRanker::EvaluatedHandKey(), valuation, best, cards);
}

// Every row in table order; a later row replaces the best only when strictly better.
PokerHandRanker HoldemHandRanker::SearchEveryCombination(std::span<const Combination> combinations) const {
  auto rank = [this](const Combination& row) {
    return PokerHandRanker(*_hand[row[0]], *_hand[row[1]], *_hand[row[2]], *_hand[row[3]], *_hand[row[4]]);
  };
  PokerHandRanker best = rank(combinations.front());
  for (const Combination& row : combinations.subspan(1)) {
    PokerHandRanker candidate = rank(row);
    if (best.RankValue() < candidate.RankValue()) best = candidate;
  }
  return best;
}

}  // namespace Brimvale

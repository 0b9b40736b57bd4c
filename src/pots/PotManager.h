#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cardvalues/ICommunityCards.h"
#include "engine/money/Money.h"
#include "hand/HandPots.h"
#include "pots/IPot.h"

namespace Brimvale {

class IPlayer;

// The pots of one hand for the players at the table: the main pot (index 0)
// and the side pots that all-in bets open, the last of them being the one that
// takes bets. The hand's pot rules cut the bets into levels and judge them;
// this keeps them in step with the players and shows them as IPot records.
class PotManager {
 public:
  PotManager();

  // Starts a hand: one empty main pot.
  void Init();
  const std::vector<std::shared_ptr<IPot>>& Pots() const { return _pots; }
  IPot& CurrentPot() const { return *_pots.back(); }
  Engine::Money TotalAmount() const;
  // TotalAmount as the player reads it, written as a wallet is.
  std::string TotalAmountText() const;
  bool HasSidePots() const { return _pots.size() > 1; }
  // Whether any pot of this hand holds chips the player put in.
  bool HoldsChipsOf(const IPlayer& player) const;

  // Takes the bets of one betting round from every player playing the hand, folded or not, in seat
  // order. Relies on the betting round: whoever neither folded nor went all-in has matched every
  // all-in of the round.
  void TakeBets(const std::vector<IPlayer*>& playingPlayers);
  // Judges every pot from the newest to the main pot. A pot nobody may compete for holds only chips
  // of players who folded: each of them gets back what it put into that pot.
  void Showdown(const ICommunityCards& communityCards, const std::vector<IPlayer*>& playingPlayers);
  // Every pot emptied: the hand was paid another way.
  void Empty();
  // The pots of a hand whose rules run elsewhere, with their results, each seat's player named by its index.
  void Show(const HandPots& pots, const std::array<IPlayer*, SeatOrder::SEAT_COUNT>& seatPlayers);

 private:
  // At most the five seats of a table play one hand; each keeps its place for the whole hand.
  int PlaceOf(IPlayer* player);
  SeatOrder::Seats SeatsOf(const std::vector<IPlayer*>& playingPlayers);
  void ShowPots();
  void ShowResults();

  HandPots _rules;
  std::vector<IPlayer*> _places;
  std::vector<std::shared_ptr<IPot>> _pots;
};

}  // namespace Brimvale

#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/money/Money.h"
#include "hand/HandPots.h"
#include "pots/IPot.h"

namespace Brimvale {

class IPlayer;

// The pots of the hand at the table as the players see them: the main pot (index 0) and the side
// pots that all-in bets open, the last of them being the one that takes bets, each an IPot record
// naming the table's players. The hand's rules cut the bets into levels and judge them (HandPots);
// this shows the pots they hold.
class PotManager {
 public:
  PotManager();

  // Starts a hand: one empty main pot.
  void Init();
  // The hand's pots with their results, each seat's player named by its index.
  void Show(const HandPots& pots, const std::array<IPlayer*, SeatOrder::SEAT_COUNT>& seatPlayers);

  const std::vector<std::shared_ptr<IPot>>& Pots() const { return _pots; }
  IPot& CurrentPot() const { return *_pots.back(); }
  Engine::Money TotalAmount() const;
  // TotalAmount as the player reads it, written as a wallet is.
  std::string TotalAmountText() const;
  bool HasSidePots() const { return _pots.size() > 1; }
  // Whether any pot of this hand holds chips the player put in.
  bool HoldsChipsOf(const IPlayer& player) const;

 private:
  void ShowPots();
  void ShowResults();

  HandPots _shown;
  std::array<IPlayer*, SeatOrder::SEAT_COUNT> _players{};
  std::vector<std::shared_ptr<IPot>> _pots;
};

}  // namespace Brimvale

#pragma once

#include "configuration/PlayerStatistics.h"
#include "engine/money/Money.h"

namespace Brimvale {

class IPlayer;
class PotManager;

// Tells the human's statistics what happens at the table: each hand dealt to them, each
// hand they win with what it paid, each peek they pay for and the hands they show down.
class TableStatistics {
 public:
  void HandDealt(const IPlayer* human);
  // The hand went to one player when everybody else folded.
  void UncontestedWin(const IPlayer& winner, const Engine::Money& amount);
  // After the pots have been judged and paid. A player who folded and only got back
  // chips nobody else could win has won nothing and shown no hand.
  void Showdown(const PotManager& pots, const IPlayer* human);
  void PeekPaid(const Engine::Money& price);

 private:
  Quellory::Configuration::PlayerStatistics _statistics{};
};

}  // namespace Brimvale

#pragma once

#include "engine/money/Money.h"

namespace Brimvale {

class IPlayer;
class TableStatistics;

// What a peek at a hidden card costs the player and its payment: a community
// card a blind, a computer player's card half a blind, paid only while the
// wallet keeps something after it.
class PeekPayments {
 public:
  static Engine::Money Price(bool communityCard, const Engine::Money& halfBlind);
  static bool CanAfford(const IPlayer& human, bool communityCard, const Engine::Money& halfBlind);
  // Takes the price from the wallet with the statistics' record of it, saved as one; returns the price.
  Engine::Money Pay(IPlayer& human, bool communityCard, const Engine::Money& halfBlind, TableStatistics& statistics);
  // Every peek paid since the table opened.
  const Engine::Money& Paid() const { return _paid; }

 private:
  Engine::Money _paid;
};

}  // namespace Brimvale

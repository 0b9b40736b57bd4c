#pragma once

#include "support/TableFixture.h"

namespace Brimvale::Testing {

// One hand that makes side pots, with the token on the human: seats 4 and 3 go all in
// for 300 and 700, seat 1 folds its small blind, seat 0 calls and bets 100 on the flop.
class SidePotHandFixture : public TableFixture {
 protected:
  HoldemPokerDealer& OpenSidePotHand() {
    HoldemPokerDealer& dealer = OpenTable(5000, HUMAN_SEAT);
    PlayerAt(4).SetWallet(300);
    PlayerAt(3).SetWallet(700);
    Script(4, {ScriptedStrategy::AllIn()});
    Script(3, {ScriptedStrategy::AllIn()});
    Script(1, {ScriptedStrategy::Fold()});
    Script(0, {ScriptedStrategy::Call(), ScriptedStrategy::Raise(100)});
    return dealer;
  }
};

}  // namespace Brimvale::Testing

#pragma once

#include "cards/Card.h"
#include "cards/ICommunityCards.h"
#include "table/HandOpening.h"

namespace Brimvale {

// The board the showdown judges, held by value: each place's card on the table, or
// the hidden card the dealer will put there, so a hand can be paid before its board
// has been run out.
class CompleteBoard final : public ICommunityCards {
 public:
  CompleteBoard(const ICommunityCards& table, const HandOpening::HiddenBoard& hidden)
      : _firstFlop(OnTableOrHidden(table.FirstFlop(), hidden[0])),
        _secondFlop(OnTableOrHidden(table.SecondFlop(), hidden[1])),
        _thirdFlop(OnTableOrHidden(table.ThirdFlop(), hidden[2])),
        _turn(OnTableOrHidden(table.Turn(), hidden[3])),
        _river(OnTableOrHidden(table.River(), hidden[4])) {}

  ICard* FirstFlop() const override { return _firstFlop; }
  void SetFirstFlop(ICard* card) override { _firstFlop = card; }
  ICard* SecondFlop() const override { return _secondFlop; }
  void SetSecondFlop(ICard* card) override { _secondFlop = card; }
  ICard* ThirdFlop() const override { return _thirdFlop; }
  void SetThirdFlop(ICard* card) override { _thirdFlop = card; }
  ICard* Turn() const override { return _turn; }
  void SetTurn(ICard* card) override { _turn = card; }
  ICard* River() const override { return _river; }
  void SetRiver(ICard* card) override { _river = card; }

 private:
  static ICard* OnTableOrHidden(ICard* onTable, Card* hidden) { return onTable ? onTable : hidden; }

  ICard* _firstFlop;
  ICard* _secondFlop;
  ICard* _thirdFlop;
  ICard* _turn;
  ICard* _river;
};

}  // namespace Brimvale

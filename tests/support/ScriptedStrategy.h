#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/money/Money.h"
#include "players/IPlayStrategy.h"
#include "players/IPlayer.h"

namespace Brimvale::Testing {

// A bot's decisions read from a script, one move per turn. Once the script is
// used up the bot checks when nothing is asked of it and calls otherwise, so a
// test scripts only the turns its story needs. Chips move as a bot's would.
class ScriptedStrategy final : public IPlayStrategy {
 public:
  enum class Move { Fold, Check, Call, Raise, AllIn };
  struct Step {
    Move move;
    Engine::Money raise = 0;  // on top of the call, for Raise
  };
  static Step Fold() { return {Move::Fold}; }
  static Step Check() { return {Move::Check}; }
  static Step Call() { return {Move::Call}; }
  static Step Raise(const Engine::Money& by) { return {Move::Raise, by}; }
  static Step AllIn() { return {Move::AllIn}; }

  ScriptedStrategy(IPlayer* player, std::initializer_list<Step> script) : _player(player), _script(script) {}

  IPlayer* Player() const override { return _player; }
  void SetPlayer(IPlayer* player) override { _player = player; }

  PlayAction HoldemPlay(BettingRound bettingRound, const ICommunityCards&, const Engine::Money& currentAskingBet,
                        const Engine::Money&) override {
    _roundsAsked.push_back(bettingRound);
    if (onTurn) onTurn();
    Engine::Money toCall = currentAskingBet - _player->CurrentBet();
    Step step = toCall > Engine::Money(0) ? Call() : Check();
    if (!_script.empty()) {
      step = _script.front();
      _script.pop_front();
    }
    switch (step.move) {
      case Move::Fold: return PlayAction::Fold;
      case Move::Check: return PlayAction::Check;
      case Move::Call: _player->Bet(toCall); return PlayAction::Call;
      case Move::Raise:
        _player->Bet(toCall + step.raise);
        _player->SetRaises(_player->Raises() + 1);
        return PlayAction::Raise;
      case Move::AllIn: _player->Bet(_player->Wallet()); return PlayAction::AllIn;
    }
    return PlayAction::None;
  }

  // Told at the start of each turn, before the move is made.
  std::function<void()> onTurn;
  // The betting round of every turn this bot was asked to play.
  const std::vector<BettingRound>& RoundsAsked() const { return _roundsAsked; }

 private:
  IPlayer* _player;
  std::deque<Step> _script;
  std::vector<BettingRound> _roundsAsked;
};

}  // namespace Brimvale::Testing

#include "BenchTable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "ReferenceStrategy.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "players/IPlayer.h"
#include "table/HoldemPokerDealer.h"

namespace Brimvale {

using Engine::Money;

namespace {
constexpr double MAX_SECONDS_PER_HAND = 600;
// Frames last until the next routine wakes, at most half a second.
constexpr double LONGEST_STEP = 0.5;

bool Press(Engine::UIButton* button) {
  if (!button || !button->interactable || !button->IsActiveAndEnabled()) return false;
  button->Click();
  return true;
}
}  // namespace

HoldemPokerDealer& BenchTable::Dealer() const {
  const Engine::Scene* scene = _app.CurrentScene();
  if (scene != _dealerScene) {
    _dealer = scene->FindObjectOfType<HoldemPokerDealer>();
    _dealerScene = scene;
  }
  if (!_dealer) throw std::runtime_error("the table screen has no dealer");
  return *_dealer;
}

float BenchTable::NextStep() const {
  const double wake = _app.CurrentScene()->NextRoutineWakeTime();
  if (wake < 0) return static_cast<float>(LONGEST_STEP);
  return static_cast<float>(
      std::clamp(wake - Engine::Time::Now(), static_cast<double>(Engine::Application::FIXED_STEP), LONGEST_STEP));
}

std::vector<double> BenchTable::Play(long long hands) {
  std::vector<double> results;
  _playerChips = STACK;
  double handStarted = Engine::Time::Now();
  while (static_cast<long long>(results.size()) < hands) {
    _app.Frame(NextStep());
    HoldemPokerDealer& dealer = Dealer();
    IPlayer* player = dealer.Human();
    if (!player) continue;
    if (dealer.nextRoundButton->interactable) {
      CheckChips();
      const Money blind = dealer.BlindAmount();
      results.push_back((player->Wallet() - Money(STACK)).ToDouble() / blind.ToDouble());
      _playerChips += Money(STACK) - player->Wallet();
      player->SetWallet(STACK);
      Press(dealer.nextRoundButton);
      handStarted = Engine::Time::Now();
      continue;
    }
    if (dealer.foldButton->interactable) Act(_strategy.Decide(dealer.ViewFor(*player)));
    if (Engine::Time::Now() - handStarted > MAX_SECONDS_PER_HAND)
      throw std::runtime_error("a hand did not end within ten minutes of game time");
  }
  return results;
}

void BenchTable::Act(const OpponentDecision& decision) {
  HoldemPokerDealer& d = Dealer();
  switch (decision.move) {
    case OpponentDecision::Move::Fold: Press(d.foldButton); return;
    case OpponentDecision::Move::Check:
    case OpponentDecision::Move::Call:
      if (!Press(d.checkButton)) Press(d.callButton);
      return;
    case OpponentDecision::Move::Raise:
    case OpponentDecision::Move::AllIn: Raise(decision); return;
  }
}

void BenchTable::Raise(const OpponentDecision& decision) {
  HoldemPokerDealer& d = Dealer();
  const IPlayer& player = *d.Human();
  const Money toCall = Money::Max(d.CurrentAskingBet() - player.CurrentBet(), Money(0));
  // An all in that only calls is a call: the call button puts in what the wallet holds.
  if (decision.move == OpponentDecision::Move::AllIn && !(player.Wallet() > toCall)) {
    Press(d.callButton);
    return;
  }
  Press(d.raiseButton);
  if (decision.move == OpponentDecision::Move::AllIn) {
    Press(d.allInButton);
  } else {
    // The panel opens at nothing and moves by one big blind a press.
    const double raise = decision.chips - toCall.ToDouble();
    const long long presses = std::max(1LL, std::llround(raise / d.BlindAmount().ToDouble()));
    for (long long i = 0; i < presses && Press(d.increasePotButton); ++i) {
    }
  }
  if (!Press(d.okButton)) {
    Press(d.cancelButton);
    if (!Press(d.checkButton)) Press(d.callButton);
  }
}

void BenchTable::CheckChips() const {
  HoldemPokerDealer& d = Dealer();
  Money onTable = d.potManager.TotalAmount();
  for (int i = 0; i < HoldemPokerDealer::SEAT_COUNT; ++i)
    if (IPlayer* seated = d.GetPlayer(i)) onTable += seated->Wallet() + seated->CurrentBet();
  const auto flows = d.Flows();
  const Money expected = _playerChips + flows.broughtByBots - flows.takenByBots - flows.paidForPeeks;
  if (onTable != expected)
    throw std::runtime_error("chips on the table " + onTable.ToString() + " but " + expected.ToString() + " expected");
}

}  // namespace Brimvale

#include "TableSimulation.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "cards/Card.h"
#include "cards/CommunityCards.h"
#include "cards/PokerDeck.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "hand/HandRecord.h"
#include "players/IPlayer.h"
#include "table/HoldemPokerDealer.h"
#include "table/Seat.h"

namespace Brimvale {

using Engine::Money;

namespace {
constexpr double MAX_SECONDS_PER_HAND = 600;
const Money REFILL = 5000000;
// Frames last until the next routine wakes, at most half a second: slides and
// turn animations scale with the frame time and never overshoot.
constexpr double LONGEST_STEP = 0.5;
}  // namespace

TableSimulation::TableSimulation(Engine::Application& app, std::uint64_t seed) : _app(app), _choices(seed) {}

HoldemPokerDealer& TableSimulation::Dealer() const {
  const Engine::Scene* scene = _app.CurrentScene();
  if (scene != _dealerScene) {
    _dealer = scene->FindObjectOfType<HoldemPokerDealer>();
    _dealerScene = scene;
  }
  if (!_dealer) throw std::logic_error("The table screen has no dealer.");
  return *_dealer;
}

bool TableSimulation::Press(Engine::UIButton* button) {
  if (!button || !button->interactable || !button->IsActiveAndEnabled()) return false;
  button->Click();
  return true;
}

std::optional<std::string> TableSimulation::Play(long long hands) {
  // Chips at the table before anyone sits: the human's wallet; bots bring theirs when they sit.
  _startingChips = Money(0);
  bool counted = false;
  double handStarted = Engine::Time::UnscaledNow();
  while (_summary.handsPlayed < hands) {
    WaitForTheDisk();
    _app.Frame(NextStep());
    HoldemPokerDealer& dealer = Dealer();
    if (!counted && dealer.Human()) {
      _startingChips = dealer.Human()->Wallet() + dealer.Human()->CurrentBet();
      counted = true;
    }
    if (!counted) continue;
    TellIfFirstHandKept();
    if (auto broken = CheckChips()) return broken;
    if (dealer.Flows().paidForPeeks > _peekSpendingSeen) {
      ++_summary.peeksPaid;
      _peekSpendingSeen = dealer.Flows().paidForPeeks;
    }
    if (dealer.nextRoundButton->interactable) {
      CountHandEnd();
      RefillBrokeHuman();
      Press(dealer.nextRoundButton);
      handStarted = Engine::Time::UnscaledNow();
      continue;
    }
    ActForHuman();
    MaybePeek();
    if (Engine::Time::UnscaledNow() - handStarted > MAX_SECONDS_PER_HAND)
      return "a hand did not end within ten minutes of game time";
  }
  _summary.chipsAccounted = _startingChips;
  return std::nullopt;
}

void TableSimulation::TellFirstHandKept(std::string cut, std::ostream& out) {
  _cut = std::move(cut);
  _tell = &out;
}

void TableSimulation::TellIfFirstHandKept() {
  const HandKeeper& keeper = Dealer().Keeper();
  if (!_tell || !keeper.Keeping() || keeper.Replaying()) return;
  bool same = false;
  try {
    same = KeptHand::Read(*_cut).record == HandRecord::Write(*keeper.Hand());
  } catch (const HandRecord::Unreadable&) {
  }
  // Flushed at once: whoever reads it may end this run at any moment.
  *_tell << "first hand kept: " << (same ? "the hand cut short" : "a new hand") << std::endl;
  _tell = nullptr;
}

// The table shows nothing that follows a step before the step is on disk; frames run far faster
// than a disk writes, so virtual time waits for it as the game's real time would. A hand dealt
// again reaches the disk only once it is through.
void TableSimulation::WaitForTheDisk() const {
  if (Dealer().Keeper().Replaying()) return;
  const Engine::IPreferences& store = Engine::Preferences::Current();
  const std::uint64_t mark = store.ChangeMark();
  while (!store.IsStored(mark) && Engine::Preferences::CanKeepChanges())
    std::this_thread::sleep_for(std::chrono::microseconds(50));
}

float TableSimulation::NextStep() const {
  double wake = _app.CurrentScene()->NextRoutineWakeTime();
  if (wake < 0) return static_cast<float>(LONGEST_STEP);
  return static_cast<float>(
      std::clamp(wake - Engine::Time::Now(), static_cast<double>(Engine::Application::FIXED_STEP), LONGEST_STEP));
}

void TableSimulation::ActForHuman() {
  HoldemPokerDealer& d = Dealer();
  if (!d.foldButton->interactable) return;
  ++_summary.humanActions;
  int choice = _choices.Range(0, 10);
  if (choice == 0) {
    Press(d.foldButton);
  } else if (choice <= 2 && d.raiseButton->interactable) {
    RaiseThroughPanel();
  } else if (!Press(d.checkButton)) {
    Press(d.callButton);
  }
}

void TableSimulation::RaiseThroughPanel() {
  HoldemPokerDealer& d = Dealer();
  Press(d.raiseButton);
  Engine::UIButton* steps[] = {d.increasePotButton, d.increasePotButton, d.decreasePotButton,
                               d.halfPotButton,     d.fullPotButton,     d.allInButton};
  int presses = _choices.Range(1, 4);
  for (int i = 0; i < presses; ++i) Press(steps[_choices.Range(0, 6)]);
  if (_choices.Range(0, 5) == 0 || !Press(d.okButton)) {
    Press(d.cancelButton);
    if (!Press(d.checkButton)) Press(d.callButton);
  }
}

void TableSimulation::MaybePeek() {
  if (_choices.Range(0, 40) != 0) return;
  HoldemPokerDealer& d = Dealer();
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  Engine::Vector3 target;
  if (_choices.Range(0, 2) == 0) {
    Engine::GameObject* places[] = {d.communityCards->Pocket1, d.communityCards->Pocket2, d.communityCards->Pocket3,
                                    d.communityCards->Pocket4, d.communityCards->Pocket5};
    target = places[_choices.Range(0, 5)]->transform().Position();
  } else {
    constexpr int BOT_SEATS[] = {HoldemPokerDealer::SEAT_0, HoldemPokerDealer::SEAT_1, HoldemPokerDealer::SEAT_3,
                                 HoldemPokerDealer::SEAT_4};
    Seat& seat = d.GetSeat(BOT_SEATS[_choices.Range(0, 4)]);
    ICard* card = _choices.Range(0, 2) ? seat.FirstCard() : seat.SecondCard();
    auto* onTable = dynamic_cast<Card*>(card);
    if (!onTable) return;
    target = onTable->transform().Position();
  }
  Engine::Input::InjectTap(camera->WorldToScreenPoint(target));
}

std::optional<std::string> TableSimulation::CheckChips() const {
  HoldemPokerDealer& d = Dealer();
  Money onTable = d.potManager.TotalAmount();
  for (int i = 0; i < HoldemPokerDealer::SEAT_COUNT; ++i) {
    IPlayer* player = d.GetPlayer(i);
    if (!player) continue;
    const Money wallet = player->Wallet();
    if (wallet < Money(0)) return "the wallet of seat " + std::to_string(i) + " went below zero";
    onTable += wallet + player->CurrentBet();
  }
  const auto flows = d.Flows();
  Money expected = _startingChips + flows.broughtByBots - flows.takenByBots - flows.paidForPeeks;
  if (onTable != expected)
    return "chips on the table " + onTable.ToString() + " but " + expected.ToString() + " expected";
  return std::nullopt;
}

void TableSimulation::RefillBrokeHuman() {
  // A broke human would sit out every later hand; between hands it takes free
  // chips, as it would from the store, and the count of chips takes them in.
  IPlayer& human = *Dealer().Human();
  if (human.Wallet() > Money(0)) return;
  human.SetWallet(REFILL);
  _startingChips += REFILL;
  ++_summary.refills;
}

void TableSimulation::CountHandEnd() {
  HoldemPokerDealer& d = Dealer();
  ++_summary.handsPlayed;
  bool showdown = false;
  for (auto& pot : d.potManager.Pots()) showdown = showdown || !pot->Winners().empty();
  if (showdown) ++_summary.showdowns;
  if (d.potManager.HasSidePots()) ++_summary.handsWithSidePots;
}

}  // namespace Brimvale

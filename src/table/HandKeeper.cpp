#include "table/HandKeeper.h"

#include <stdexcept>

#include "configuration/Settings.h"
#include "hand/HandRecord.h"

namespace Brimvale {

using Engine::Money;
using Engine::Preferences;
using Engine::PreferencesGroup;
using Engine::UnsavedGroup;

namespace {

// While the store fails, how many frames pass between attempts to write again.
constexpr int FRAMES_BETWEEN_SAVE_ATTEMPTS = 60;

bool Decided(const HoldemHand& hand) {
  const HoldemHand::Step next = hand.NextStep();
  return next == HoldemHand::Step::Showdown || next == HoldemHand::Step::Win || next == HoldemHand::Step::Ended;
}

}  // namespace

HandKeeper::~HandKeeper() {
  // The table closed in the middle of a replay: the hand stays kept as it was cut.
  if (Replaying()) EndReplay(true);
}

Money HandKeeper::HumanWallet() { return Quellory::Configuration::Settings::GetSettings().CurrentWallet(); }

void HandKeeper::SetHumanWallet(const Money& wallet) {
  Quellory::Configuration::Settings::GetSettings().SetCurrentWallet(wallet);
}

void HandKeeper::EraseKept() {
  Engine::IPreferences& store = Preferences::Current();
  store.DeleteKey(HAND_KEY);
  store.DeleteKey(STAKE_KEY);
}

void HandKeeper::AsOne(const std::function<void()>& changes) {
  PreferencesGroup group(Preferences::Current());
  changes();
  group.Commit(UnsavedGroup::Keep);
}

HandKeeper::Opening HandKeeper::Open(int humanSeat) {
  Engine::IPreferences& store = Preferences::Current();
  Opening found;
  if (!store.HasKey(HAND_KEY) && !store.HasKey(STAKE_KEY)) return found;
  PreferencesGroup settled(store);
  try {
    KeptHand kept = KeptHand::Read(store.GetString(HAND_KEY, ""));
    std::unique_ptr<HoldemHand> hand = HandRecord::Read(kept.record);
    const Money wallet = hand->Seat(humanSeat).wallet;
    if (Money::TryParse(store.GetString(STAKE_KEY, "")) !=
        hand->Start().seats.at(static_cast<std::size_t>(humanSeat)).wallet - wallet)
      throw HandRecord::Unreadable("The kept hand's chips do not add up.");
    if (!Decided(*hand)) {
      found.hand = std::move(hand);
      found.kept = std::move(kept);
      settled.Commit(UnsavedGroup::Keep);
      return found;
    }
    while (!hand->IsOver()) hand->Advance();
    SetHumanWallet(HumanWallet() + hand->Seat(humanSeat).wallet - wallet);
  } catch (const HandRecord::Unreadable&) {
    const auto stake = Money::TryParse(store.GetString(STAKE_KEY, ""));
    if (stake && !stake->IsNegative()) SetHumanWallet(HumanWallet() + *stake);
    found.refunded = true;
  }
  EraseKept();
  settled.Commit(UnsavedGroup::Keep);
  return found;
}

void HandKeeper::Resume(Opening found) {
  if (!found.hand) return;
  _cut = std::move(found.hand);
  _kept = std::move(found.kept);
  _peeksAtOpen = _kept.peeksPaid;
  _walletAtOpen = HumanWallet();
  _replayGroup.emplace(Preferences::Current());
  // The table takes the hand's chips again as it deals it again.
  SetHumanWallet(_cut->Start().seats.at(static_cast<std::size_t>(_humanSeat)).wallet);
}

std::optional<BetDecision> HandKeeper::ReplayedDecision() const {
  if (!Replaying() || !_hand || _hand->NextStep() != HoldemHand::Step::Decide) return std::nullopt;
  const std::size_t next = _hand->Decisions().size();
  if (next >= _cut->Decisions().size()) return std::nullopt;
  return _cut->Decisions()[next];
}

void HandKeeper::Begin(HandStart start) {
  if (Replaying()) {
    start = _cut->Start();
  } else {
    _kept = {};
    _kept.before = start.seats.at(static_cast<std::size_t>(_humanSeat)).wallet;
  }
  try {
    _hand = std::make_unique<HoldemHand>(std::move(start));
  } catch (const std::invalid_argument&) {
    GiveUp();
    return;
  }
  StepKept();
}

void HandKeeper::BlindPosted() {
  if (!_hand) return;
  for (;;) {
    const HoldemHand::Step step = _hand->NextStep();
    if (step != HoldemHand::Step::MoveButton && step != HoldemHand::Step::PostSmallBlind &&
        step != HoldemHand::Step::PostBigBlind) {
      GiveUp();
      return;
    }
    _hand->Advance();
    if (step == HoldemHand::Step::PostSmallBlind) break;
    if (step == HoldemHand::Step::PostBigBlind) {
      AdvanceQuietly();
      break;
    }
  }
  StepKept();
}

void HandKeeper::Acted(int seat, const BetDecision& decision) {
  if (!_hand) return;
  if (_hand->SeatToAct() != seat) {
    GiveUp();
    return;
  }
  const std::optional<BetDecision> replayed = ReplayedDecision();
  if (!_hand->CanAct(decision) || (replayed && replayed->bet != decision.bet)) {
    GiveUp();
    return;
  }
  _hand->Act(decision);
  AdvanceQuietly();
  // Everybody else folded: the table pays the pots with this fold, in the same group.
  if (_hand->IsOver()) {
    Forget();
    return;
  }
  StepKept();
}

void HandKeeper::PeekPaid(const Money& price, std::optional<KeptHand::HoleCard> holeCard,
                          std::optional<int> boardCard) {
  if (!_hand) return;
  // The hand's player had the price less from the start: its wallet stays the table's.
  HandStart start = _hand->Start();
  start.seats.at(static_cast<std::size_t>(_humanSeat)).wallet -= price;
  try {
    _hand = HandRecord::Replay(std::move(start), _hand->Decisions(), _hand->StepsTaken());
  } catch (const HandRecord::Unreadable&) {
    GiveUp();
    return;
  }
  _kept.peeksPaid += price;
  if (holeCard) _kept.peekedHoleCards.push_back(*holeCard);
  if (boardCard) _kept.peekedBoardCards.push_back(*boardCard);
  if (!Replaying()) Store();
}

void HandKeeper::Forget() {
  if (Replaying()) {
    EndReplay(false);
  } else {
    PreferencesGroup forgotten(Preferences::Current());
    EraseKept();
    forgotten.Commit(UnsavedGroup::Keep);
  }
  _hand.reset();
  _kept = {};
}

Engine::Routine HandKeeper::UntilStored() const {
  Engine::IPreferences& store = Preferences::Current();
  const std::uint64_t mark = store.ChangeMark();
  for (int frames = 1; !Replaying() && !store.IsStored(mark); ++frames) {
    if (frames % FRAMES_BETWEEN_SAVE_ATTEMPTS == 0) store.RetryUnsaved();
    co_await Engine::NextFrame{};
  }
}

Money HandKeeper::Stake() const {
  return _hand->Start().seats.at(static_cast<std::size_t>(_humanSeat)).wallet - _hand->Seat(_humanSeat).wallet;
}

void HandKeeper::AdvanceQuietly() {
  for (;;) {
    switch (_hand->NextStep()) {
      case HoldemHand::Step::DealHoleCard:
      case HoldemHand::Step::DrawBoard:
      case HoldemHand::Step::CollectBets:
      case HoldemHand::Step::DealBoardCard: _hand->Advance(); break;
      default: return;
    }
  }
}

void HandKeeper::Store() {
  Engine::IPreferences& store = Preferences::Current();
  _kept.record = HandRecord::Write(*_hand);
  PreferencesGroup group(store);
  store.SetString(HAND_KEY, KeptHand::Write(_kept));
  store.SetString(STAKE_KEY, Stake().ToString());
  group.Commit(UnsavedGroup::Keep);
}

void HandKeeper::StepKept() {
  if (!Replaying()) {
    Store();
    return;
  }
  if (_hand->StepsTaken() < _cut->StepsTaken()) return;
  if (_hand->StepsTaken() != _cut->StepsTaken() || _hand->Decisions().size() != _cut->Decisions().size()) {
    GiveUp();
    return;
  }
  // Through: the wallet as it was, and the hand kept as it is, in the replay's group.
  SetHumanWallet(WalletAsCut());
  _cut.reset();
  Store();
  CommitReplay();
}

void HandKeeper::EndReplay(bool keepHand) {
  SetHumanWallet(WalletAsCut());
  if (!keepHand) EraseKept();
  _cut.reset();
  CommitReplay();
}

void HandKeeper::CommitReplay() {
  _replayGroup->Commit(UnsavedGroup::Keep);
  _replayGroup.reset();
}

void HandKeeper::GiveUp() {
  if (Replaying()) {
    // The table dealt another hand than the one kept: the chips the player had in it come back.
    const Money stake =
        _cut->Start().seats.at(static_cast<std::size_t>(_humanSeat)).wallet - _cut->Seat(_humanSeat).wallet;
    SetHumanWallet(WalletAsCut() + stake);
    EraseKept();
    _cut.reset();
    CommitReplay();
    _hand.reset();
    return;
  }
  Forget();
}

}  // namespace Brimvale

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Routine.h"
#include "engine/money/Money.h"
#include "engine/prefs/Preferences.h"
#include "hand/HoldemHand.h"
#include "table/KeptHand.h"

namespace Brimvale {

// Keeps the hand in play in the preferences with every step that moves the player's chips or
// decides something, each in the same group as the wallet change it makes, so that a game
// ended in the middle of a hand (a phone's system closing it, a kill) takes the player back
// into it. It follows the table with a hand of its own, moved step by step as the table moves,
// and stores that hand's record; the table shows nothing that follows a step until IsStored.
//
// When the table opens on a kept hand, the table plays it again from its start as the record
// says (Replaying, ReplayedDecision) until it reaches the step where the hand was cut; the
// chips the replay takes again and the kept hand change on disk as one, once it is there.
class HandKeeper {
 public:
  static constexpr const char* HAND_KEY = "HandInPlay";
  // The player's chips in the kept hand, kept apart so that a hand that cannot be read back
  // can still be refunded.
  static constexpr const char* STAKE_KEY = "HandInPlayStake";

  // What the table finds as it opens.
  struct Opening {
    // An unfinished hand, to be played on from where it was cut.
    std::unique_ptr<HoldemHand> hand;
    KeptHand kept;
    // A kept hand could not be read back: the player's chips in it went back to the wallet.
    bool refunded = false;
  };

  explicit HandKeeper(int humanSeat) : _humanSeat(humanSeat) {}
  HandKeeper(const HandKeeper&) = delete;
  HandKeeper& operator=(const HandKeeper&) = delete;
  ~HandKeeper();

  // A change of the table's chips and the step kept with it, written as one group.
  static void AsOne(const std::function<void()>& changes);

  // No hand is kept any more, whatever was: for a table opened afresh.
  static void EraseKept();

  // Reads what a game cut short left: a hand already decided is paid, one that cannot be read
  // is refunded (both at once, and forgotten); an unfinished one is handed back, still kept.
  static Opening Open(int humanSeat);

  // Plays on with a hand found at the opening: the table deals it again from its start.
  void Resume(Opening found);
  bool Replaying() const { return _cut != nullptr; }
  // While replaying, the start the table deals the hand from again.
  const HandStart* ReplayedStart() const { return _cut ? &_cut->Start() : nullptr; }
  // While replaying, the decision the seat to act took before the hand was cut.
  std::optional<BetDecision> ReplayedDecision() const;
  const KeptHand& Kept() const { return _kept; }

  // A new hand from this start (while replaying, the kept hand's own start).
  void Begin(HandStart start);
  // The table has posted the next blind.
  void BlindPosted();
  // The seat to act has acted so.
  void Acted(int seat, const BetDecision& decision);
  // A peek paid during the hand, and the card it showed.
  void PeekPaid(const Engine::Money& price, std::optional<KeptHand::HoleCard> holeCard, std::optional<int> boardCard);
  // The pots are paid: the hand needs keeping no more.
  void Paid() { Forget(); }
  // The player left the table: the hand ends where it stands, as it always has.
  void Forget();

  bool Keeping() const { return _hand != nullptr; }
  const HoldemHand* Hand() const { return _hand.get(); }
  // Waits until every change made so far is on disk (while replaying, nothing new is shown).
  Engine::Routine UntilStored() const;

 private:
  static Engine::Money HumanWallet();
  static void SetHumanWallet(const Engine::Money& wallet);
  // The chips the human has put into the hand: its wallet at the start less its wallet now.
  Engine::Money Stake() const;
  // On through the steps that move no chip of the player's and need no decision.
  void AdvanceQuietly();
  void Store();
  // The table and the kept hand went apart: the player's chips go back to the wallet.
  void GiveUp();
  // After each step: stored, or while replaying, the end of the replay once the cut is reached.
  void StepKept();
  // The wallet the player had when the hand was cut, less the peeks paid since.
  Engine::Money WalletAsCut() const { return _walletAtOpen - (_kept.peeksPaid - _peeksAtOpen); }
  void EndReplay(bool keepHand);
  void CommitReplay();

  int _humanSeat;
  std::unique_ptr<HoldemHand> _hand;
  KeptHand _kept;
  // While replaying: the hand as it was cut, the wallet as the table found it and the peeks paid
  // by then; the replay's changes reach the disk as one group once it is through.
  std::unique_ptr<HoldemHand> _cut;
  Engine::Money _walletAtOpen, _peeksAtOpen;
  std::optional<Engine::PreferencesGroup> _replayGroup;
};

}  // namespace Brimvale

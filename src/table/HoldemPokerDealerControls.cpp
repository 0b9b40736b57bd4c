// The table's dealer: the human's betting buttons, the raise panel, the
// hand-rankings view and the back button.
#include "configuration/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "players/IPlayer.h"
#include "presentation/MoveTowardsMoneyText.h"
#include "table/GamePace.h"
#include "table/HoldemPokerDealer.h"
#include "table/PeekHint.h"
#include "table/Seat.h"
#include "table/TurnBuzz.h"
#include "table/TurnLight.h"

namespace Brimvale {

using Engine::Money;

// Turns the human's button presses into decisions for the hand. A check, fold, call or confirmed
// raise first switches the betting buttons off, then goes through EndHumanTurn, which applies the
// decision at once and leaves the end-of-turn animation to a routine that restarts
// PlayBettingRound. Presses inside the raise panel go to that panel alone, and nothing is bet
// until OnOkRaiseClicked. The rankings view and the question about leaving are layers over this,
// which the back button closes before it leaves the table.
void HoldemPokerDealer::EnableBetControls(bool enable) {
  checkButtonWithCaption->Enabled(enable);
  callButtonWithCaption->Enabled(enable);
  // Check and call exclude each other, so this overrides the two lines above: with 20 bet against
  // an asking bet of 20 only check is offered, against 40 only call.
  if (enable) {
    bool canCheck = _humanPlayer->CurrentBet() == CurrentAskingBet();
    checkButtonWithCaption->Enabled(canCheck);
    checkPanel->SetActive(canCheck);
    callButtonWithCaption->Enabled(!canCheck);
    callPanel->SetActive(!canCheck);
  }
  foldButtonWithCaption->Enabled(enable);
  raiseButtonWithCaption->Enabled(enable);
  _raisePanel->Close();
  // The player's seat lights with the buttons, and goes out with them when the turn is played.
  if (enable) {
    turnLight->LightPlayersTurn(MAIN_SEAT_2);
    TurnBuzz::Give();
  } else {
    turnLight->Out();
  }
}

// PlayBettingRound has already returned to wait for the human, so the round goes on only through
// the routine started here. TakeAction must come first: it fills _eventsAfterTurn, which
// FinishHumanPlayerTurn shows once the animation is over.
void HoldemPokerDealer::EndHumanTurn(const HoldemHand::Decision& decision) {
  TakeAction(decision);
  StartRoutine(FinishHumanPlayerTurn());
}

void HoldemPokerDealer::HumanPlayerCheck() {
  EnableBetControls(false);
  EndHumanTurn({PlayAction::Check, 0});
}

void HoldemPokerDealer::HumanPlayerFold() {
  EnableBetControls(false);
  if (Quellory::Configuration::Settings::GetIPaceSettings().IsFastForwardAfterFoldEnabled()) gamePace->RushRestOfHand();
  EndHumanTurn({PlayAction::Fold, 0});
}

void HoldemPokerDealer::HumanPlayerCall() {
  EnableBetControls(false);
  EndHumanTurn(_hand->CallDecision());
}

void HoldemPokerDealer::OnOkRaiseClicked() {
  EnableBetControls(false);
  // The amount is read after EnableBetControls has closed the panel, so the panel has to keep its
  // amount through Close.
  EndHumanTurn(_hand->RaiseDecision(_raisePanel->Amount()));
}

void HoldemPokerDealer::OnRaiseButtonClicked() {
  peekHint->Hide();  // it lies where the raise panel opens
  _raisePanel->Open();
}

void HoldemPokerDealer::OnHumanWalletChanged() {
  GetSeat(MAIN_SEAT_2).SetWallet(ShownWalletText(*_humanPlayer));
  // Each amount in flight was given the label's final text when it set off. It is given a new one
  // here, or it would land with a figure from before this change. ShownWalletText leaves out
  // winnings not yet sent off: a wallet of 500 with 100 held back reads 400.
  for (const auto& flying : _winningsFlyingToHuman)
    if (MoveTowardsMoneyText* mover = flying.Get())
      mover->StarMovingTowardsTarget(GetWalletText(*_humanPlayer), ShownWalletText(*_humanPlayer));
  if (_raisePanel->IsOpen()) _raisePanel->Refresh();
}

void HoldemPokerDealer::OnAllInAmountClicked() { _raisePanel->ChooseAllIn(); }

void HoldemPokerDealer::OnFullPotAmountClicked() { _raisePanel->ChooseFullPot(); }

void HoldemPokerDealer::OnHalfPotAmountClicked() { _raisePanel->ChooseHalfPot(); }

void HoldemPokerDealer::OnDecreaseBlindAmountClicked() { _raisePanel->TakeBlind(); }

void HoldemPokerDealer::OnIncreaseBlindAmountClicked() { _raisePanel->AddBlind(); }

void HoldemPokerDealer::OnCancelRaiseClicked() { _raisePanel->Cancel(); }

void HoldemPokerDealer::OnHandRankingsClicked() {
  _raisePanel->HideForRankings();
  EnableHandRankingsDisplay(true);
}

// OnBackClicked relies on the flag kept here to know that the rankings are open, so the view
// should be switched only through this method.
void HoldemPokerDealer::EnableHandRankingsDisplay(bool enable) {
  _handRankingsShown = enable;
  handRankingsCamera->SetActive(enable);
  mainCamera->SetActive(!enable);
  handRankingsPanel->SetActive(!enable);
  bottomCommandsPanel->SetActive(!enable);
  rightCommandsPanel->SetActive(!enable);
  tableOverlaysPanel->SetActive(!enable);
}

void HoldemPokerDealer::OnBackClicked() {
  // One press closes one layer, the rankings before the question. With neither open, the human is
  // asked first if chips are at stake, and otherwise leaves at once.
  if (_handRankingsShown) {
    EnableHandRankingsDisplay(false);
    _raisePanel->ShowAfterRankings();
    return;
  }
  if (_leaveQuestion->IsAsking()) {
    OnStayClicked();
    return;
  }
  if (HumanHasChipsAtStake()) {
    peekHint->Hide();  // it lies where the question opens
    _leaveQuestion->Ask();
    return;
  }
  LeaveTable();
}

bool HoldemPokerDealer::HumanIsInAHand() const {
  // No hand has begun while _handNumber is 0, and an interactable next-round button means the last
  // one is over.
  return _handNumber > 0 && !nextRoundButton->interactable && _humanPlayer && _humanPlayer->IsPlaying();
}

// Leaving costs something only while the human's chips lie in a pot they still compete for.
bool HoldemPokerDealer::HumanHasChipsAtStake() const {
  if (!HumanIsInAHand() || _humanPlayer->Folded()) return false;
  return _humanPlayer->CurrentBet() > Money(0) || potManager.HoldsChipsOf(*_humanPlayer);
}

void HoldemPokerDealer::OnLeaveHandClicked() { LeaveTable(); }

// Leaving ends the hand where it stands: it is not taken up again.
void HoldemPokerDealer::LeaveTable() {
  _keeper.Forget();
  Engine::ScreenRegistry::RequestOpen("Lobby");
}

void HoldemPokerDealer::OnStayClicked() { _leaveQuestion->Dismiss(); }

}  // namespace Brimvale

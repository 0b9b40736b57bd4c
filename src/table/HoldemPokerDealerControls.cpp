// The table's dealer: the human's betting buttons, the raise panel, the
// hand-rankings view and the back button.
#include "configuration/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/money/CurrencyFormat.h"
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

void HoldemPokerDealer::EnableBetControls(bool enable) {
  checkButtonWithCaption->Enabled(enable);
  callButtonWithCaption->Enabled(enable);
  if (enable) {
    bool canCheck = _humanPlayer->CurrentBet() == CurrentAskingBet;
    checkButtonWithCaption->Enabled(canCheck);
    checkPanel->SetActive(canCheck);
    callButtonWithCaption->Enabled(!canCheck);
    callPanel->SetActive(!canCheck);
  }
  foldButtonWithCaption->Enabled(enable);
  raiseButtonWithCaption->Enabled(enable);
  raisePanel->SetActive(false);
  // The player's seat lights with the buttons, and goes out with them when the turn is played.
  if (enable) {
    turnLight->LightPlayersTurn(MAIN_SEAT_2);
    TurnBuzz::Give();
  } else {
    turnLight->Out();
  }
}

void HoldemPokerDealer::EndHumanTurn(PlayAction action) {
  ApplyPlayerResponse(action);
  StartRoutine(FinishHumanPlayerTurn());
}

void HoldemPokerDealer::HumanPlayerCheck() {
  EnableBetControls(false);
  EndHumanTurn(PlayAction::Check);
}

void HoldemPokerDealer::HumanPlayerFold() {
  EnableBetControls(false);
  if (Quellory::Configuration::Settings::GetIPaceSettings().IsFastForwardAfterFoldEnabled()) gamePace->RushRestOfHand();
  EndHumanTurn(PlayAction::Fold);
}

void HoldemPokerDealer::HumanPlayerCall() {
  EnableBetControls(false);
  EndHumanTurn(DoPlayerCallOrAllIn(*_humanPlayer));
}

void HoldemPokerDealer::OnOkRaiseClicked() {
  EnableBetControls(false);
  EndHumanTurn(DoRaiseOrAllIn(*_humanPlayer, _amountToRaise));
}

void HoldemPokerDealer::OnRaiseButtonClicked() {
  peekHint->Hide();  // it lies where the raise panel opens
  raiseButtonWithCaption->Enabled(false);
  _amountToRaise = 0;
  DisplayAmountToRaise();
  EnableRaiseButtons();
  raisePanel->SetActive(true);
}

void HoldemPokerDealer::DisplayAmountToRaise() {
  raiseAmountText->text = Engine::CurrencyFormat::Format(_amountToRaise);
}

Money HoldemPokerDealer::HalfPot() const { return (potManager.TotalAmount() / Money(2)).Round(); }

void HoldemPokerDealer::EnableRaiseButtons() {
  Money wallet = _humanPlayer->Wallet();
  Money pot = potManager.TotalAmount();
  Money halfPot = HalfPot();
  allInButtonWithCaption->Enabled(true);
  decreasePotButtonWithCaption->Enabled(_amountToRaise - BlindAmount() >= Money(0));
  increasePotButtonWithCaption->Enabled(_amountToRaise + BlindAmount() <= wallet);
  fullPotButtonWithCaption->Enabled(pot > Money(0) && pot <= wallet);
  halfPotButtonWithCaption->Enabled(halfPot > Money(0) && halfPot <= wallet);
  okButtonWithCaption->Enabled(_amountToRaise > Money(0));
  cancelButtonWithCaption->Enabled(true);
}

void HoldemPokerDealer::OnHumanWalletChanged() {
  GetSeat(MAIN_SEAT_2).SetWallet(ShownWalletText(*_humanPlayer));
  for (const auto& flying : _winningsFlyingToHuman)
    if (MoveTowardsMoneyText* mover = flying.Get())
      mover->StarMovingTowardsTarget(GetWalletText(*_humanPlayer), ShownWalletText(*_humanPlayer));
  if (raisePanel->ActiveSelf()) EnableRaiseButtons();
}

void HoldemPokerDealer::OnAllInAmountClicked() {
  _amountToRaise = _humanPlayer->Wallet();
  DisplayAmountToRaise();
  EnableRaiseButtons();
}

void HoldemPokerDealer::OnFullPotAmountClicked() {
  _amountToRaise = potManager.TotalAmount();
  DisplayAmountToRaise();
  EnableRaiseButtons();
}

void HoldemPokerDealer::OnHalfPotAmountClicked() {
  _amountToRaise = HalfPot();
  DisplayAmountToRaise();
  EnableRaiseButtons();
}

void HoldemPokerDealer::OnDecreaseBlindAmountClicked() {
  _amountToRaise -= BlindAmount();
  DisplayAmountToRaise();
  EnableRaiseButtons();
}

void HoldemPokerDealer::OnIncreaseBlindAmountClicked() {
  _amountToRaise += BlindAmount();
  DisplayAmountToRaise();
  EnableRaiseButtons();
}

void HoldemPokerDealer::OnCancelRaiseClicked() {
  raisePanel->SetActive(false);
  raiseButtonWithCaption->Enabled(true);
}

void HoldemPokerDealer::OnHandRankingsClicked() {
  _raisePanelIsActive = raisePanel->ActiveSelf();
  if (_raisePanelIsActive) raisePanel->SetActive(false);
  EnableHandRankingsDisplay(true);
}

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
  if (_handRankingsShown) {
    EnableHandRankingsDisplay(false);
    if (_raisePanelIsActive) {
      raisePanel->SetActive(true);
      _raisePanelIsActive = false;
    }
    return;
  }
  if (leaveHandPanel->ActiveSelf()) {
    OnStayClicked();
    return;
  }
  if (HumanHasChipsAtStake()) {
    peekHint->Hide();  // it lies where the question opens
    leaveHandPanel->SetActive(true);
    return;
  }
  Engine::ScreenRegistry::RequestOpen("Lobby");
}

bool HoldemPokerDealer::HumanIsInAHand() const {
  return _handNumber > 0 && !nextRoundButton->interactable && _humanPlayer && _humanPlayer->IsPlaying();
}

// Leaving costs something only while the human's chips lie in a pot they still compete for.
bool HoldemPokerDealer::HumanHasChipsAtStake() const {
  if (!HumanIsInAHand() || _humanPlayer->Folded()) return false;
  return _humanPlayer->CurrentBet() > Money(0) || potManager.HoldsChipsOf(*_humanPlayer);
}

void HoldemPokerDealer::OnLeaveHandClicked() { Engine::ScreenRegistry::RequestOpen("Lobby"); }

void HoldemPokerDealer::OnStayClicked() { leaveHandPanel->SetActive(false); }

}  // namespace Brimvale

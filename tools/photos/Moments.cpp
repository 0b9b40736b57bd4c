#include "Moments.h"

#include <algorithm>

#include "PhotoSession.h"
#include "cards/CommunityCards.h"
#include "configuration/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "layouts/HelpScreen.h"
#include "layouts/HoldemPokerScreen.h"
#include "layouts/LobbyScreen.h"
#include "layouts/SettingsScreen.h"
#include "layouts/StoreScreen.h"
#include "localization/LocalizedStrings.h"
#include "players/IPlayer.h"
#include "pots/IPot.h"
#include "pots/IWinner.h"
#include "presentation/KeyboardShortcuts.h"
#include "screens/HelpDealer.h"
#include "screens/LobbyManager.h"
#include "screens/OutOfChipsPanel.h"
#include "screens/StatisticsPanel.h"
#include "table/HandHistoryPanel.h"
#include "table/HoldemPokerDealer.h"
#include "table/PeekHint.h"
#include "table/Seat.h"
#include "table/TableStreet.h"

namespace Brimvale {

namespace {

using Dealer = HoldemPokerDealer;
using Quellory::Configuration::Settings;

constexpr int PEEKED_SEAT = Dealer::SEAT_1;
// The human's chips wherever the wallet is not the point of the photo: a new player's.
const Engine::Money PLAYING_WALLET{5000000};

Engine::UIButton* ButtonOf(const Engine::UIText* caption) {
  return caption->gameObject().Parent()->GetComponent<Engine::UIButton>();
}

bool HumanToAct(const Dealer& dealer) { return dealer.foldButton->interactable; }

// Plays the human's part as a patient player: checks, or calls whatever is bet, and deals the
// next hand. A human run dry gets its chips back, so the search never stops at the empty wallet.
void PlayOn(Dealer& dealer) {
  if (dealer.Human() && dealer.Human()->Wallet() < dealer.BlindAmount() && !dealer.HumanIsInAHand()) {
    dealer.Human()->SetWallet(PLAYING_WALLET);
    dealer.OnHumanWalletChanged();
  }
  if (dealer.nextRoundButton->interactable) dealer.nextRoundButton->Click();
  if (!HumanToAct(dealer)) return;
  if (dealer.checkButton->interactable)
    dealer.checkButton->Click();
  else
    dealer.callButton->Click();
}

// Whether the showdown has shown every winner of the pot: their labels tell it and their cards lie open.
bool WinnersShown(const IPot& pot) {
  if (pot.Winners().empty()) return false;
  return std::ranges::all_of(pot.Winners(), [](const auto& winner) {
    const auto& seat = dynamic_cast<const Seat&>(*winner->Player()->Seat());
    return seat.ActionLabel().text.starts_with(LocalizedStrings::WINNER());
  });
}

// Plays hands until a showdown has shown all the winners of a pot that `wanted` picks, while
// its five winning cards stand out.
void PlayUntilPotShown(PhotoSession& s, const std::string& what, const std::function<bool(const IPot&)>& wanted) {
  auto& dealer = s.Find<Dealer>();
  s.RunUntil(
      what,
      [&] {
        if (dealer.Street() == TableStreet::Showdown &&
            std::ranges::any_of(dealer.potManager.Pots(),
                                [&](const auto& pot) { return wanted(*pot) && WinnersShown(*pot); }))
          return true;
        PlayOn(dealer);
        return false;
      },
      3600);
  s.Run(0.2);  // the winning cards on their way up
}

void PlayUntilHumansTurn(PhotoSession& s) {
  auto& dealer = s.Find<Dealer>();
  s.RunUntil("the human's turn", [&] {
    if (HumanToAct(dealer)) return true;
    PlayOn(dealer);
    return false;
  });
}

void OpenWithWallet(PhotoSession& s, const std::string& screen, const Engine::Money& wallet) {
  Settings::GetSettings().SetCurrentWallet(wallet);
  s.Open(screen);
  s.Run(1);
}

std::vector<Moment> AllMoments() {
  return {
      // The lobby and its panels.
      {"lobby", [](PhotoSession& s) { OpenWithWallet(s, LobbyScreen::NAME, PLAYING_WALLET); }},
      {"lobby-statistics", [](PhotoSession& s) { s.Press(ButtonOf(s.Find<LobbyManager>().statisticsText)); }},
      {"lobby-statistics-reset", [](PhotoSession& s) { s.Press(ButtonOf(s.Find<StatisticsPanel>().resetText)); }},
      // The menus.
      {"settings", [](PhotoSession& s) { OpenWithWallet(s, SettingsScreen::NAME, PLAYING_WALLET); }},
      {"store", [](PhotoSession& s) { OpenWithWallet(s, StoreScreen::NAME, PLAYING_WALLET); }},
      // The tutorial: the hand rankings beside a dealt hand, then a peek at a player's card and at the board.
      {"help",
       [](PhotoSession& s) {
         s.Open(HelpScreen::NAME);
         auto& dealer = s.Find<HelpDealer>();
         s.RunUntil("the tutorial's deal", [&] { return dealer.seats[PEEKED_SEAT]->SecondCard() != nullptr; });
         s.Run(1.5);
       }},
      {"help-peeked-player-card",
       [](PhotoSession& s) {
         s.Tap(s.Find<HelpDealer>().seats[PEEKED_SEAT]->FirstCard());
         s.Run(0.5);
       }},
      {"help-peeked-board-card",
       [](PhotoSession& s) {
         s.Tap(s.Find<HelpDealer>().communityCards->Pocket5->transform().Position());
         s.Run(0.5);
       }},
      // The table: a hand from its deal.
      {"table-deal",
       [](PhotoSession& s) {
         s.Open(HoldemPokerScreen::NAME);
         s.Run(6.4);
       }},
      {"table-peek-hint-bets-to-call",
       [](PhotoSession& s) {
         PlayUntilHumansTurn(s);
         if (!s.Find<PeekHint>().IsShown()) throw std::runtime_error("the peek hint did not show");
       }},
      {"table-peeked-cards",
       [](PhotoSession& s) {
         auto& dealer = s.Find<Dealer>();
         s.Tap(dealer.GetSeat(PEEKED_SEAT).FirstCard());
         s.Tap(dealer.communityCards->Pocket5->transform().Position());
         s.Run(0.5);
       }},
      {"table-raise-panel",
       [](PhotoSession& s) {
         auto& dealer = s.Find<Dealer>();
         s.Press(dealer.raiseButton);
         s.Press(dealer.increasePotButton);
         s.Press(dealer.increasePotButton);
       }},
      {"table-hand-rankings",
       [](PhotoSession& s) {
         auto& dealer = s.Find<Dealer>();
         s.Press(dealer.cancelButton);
         s.Press(dealer.handRankingsButton);
         s.Run(0.1);
       }},
      {"table-leave-question",
       [](PhotoSession& s) {
         auto& dealer = s.Find<Dealer>();
         s.Press(dealer.backButton);  // closes the hand rankings
         s.Press(dealer.callButton);  // the human's chips go into the pot
         s.Press(dealer.backButton);  // so leaving the hand asks first
         s.Run(0.1);
       }},
      {"table-showdown-side-pots",
       [](PhotoSession& s) {
         auto& dealer = s.Find<Dealer>();
         s.Press(ButtonOf(dealer.stayButtonText));
         PlayUntilPotShown(s, "a showdown with side pots",
                           [&](const IPot&) { return dealer.potManager.HasSidePots(); });
       }},
      {"table-hand-history",
       [](PhotoSession& s) {
         s.Press(ButtonOf(s.Find<HandHistoryPanel>().historyButtonText));
         s.Run(0.5);  // slid in
       }},
      {"table-hand-history-older", [](PhotoSession& s) { s.Press(s.Find<HandHistoryPanel>().nextPageButton); }},
      {"table-split-pot",
       [](PhotoSession& s) {
         s.Press(ButtonOf(s.Find<HandHistoryPanel>().historyButtonText));
         PlayUntilPotShown(s, "a split pot", [](const IPot& pot) { return pot.Winners().size() > 1; });
       }},
      {"table-turned-mid-hand",
       [](PhotoSession& s) {
         // The hand is played lying the other way round, then the window turns back with the raise panel open.
         s.Turn();
         PlayUntilHumansTurn(s);
         s.Press(s.Find<Dealer>().raiseButton);
         s.Run(0.2);
         s.Turn();
       }},
      {"table-key-caps",
       [](PhotoSession& s) {
         // A desktop player raises the amount with a key: from then on each button shows its key.
         s.PressKey(Engine::Key::Up);
         if (!s.Find<KeyboardShortcuts>().KeyCapsShown()) throw std::runtime_error("a key did not show the key caps");
       }},
      {"table-out-of-chips",
       [](PhotoSession& s) {
         OpenWithWallet(s, HoldemPokerScreen::NAME, Engine::Money(0));
         s.RunUntil("the out-of-chips panel", [&] { return s.Find<OutOfChipsPanel>().IsShown(); });
         s.Run(9);  // the computer players play their hand beside it
       }},
  };
}

}  // namespace

const std::vector<Moment>& Moments() {
  static const std::vector<Moment> moments = AllMoments();
  return moments;
}

}  // namespace Brimvale

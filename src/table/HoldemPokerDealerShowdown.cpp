// The table's dealer: collecting the bets, the hand won by the last player and
// the showdown, pot by pot, with the amounts flying to the winners.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "cards/Card.h"
#include "cards/CommunityCards.h"
#include "cardvalues/ICard.h"
#include "configuration/PlayerStatistics.h"
#include "configuration/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UIButton.h"
#include "hand/BettingRound.h"
#include "localization/LocalizedStrings.h"
#include "opponents/HandView.h"
#include "opponents/PlayerModel.h"
#include "players/IPlayer.h"
#include "players/PlayerFactory.h"
#include "pots/ILosser.h"
#include "pots/IPot.h"
#include "pots/IWinner.h"
#include "presentation/ButtonWithCaption.h"
#include "presentation/MoveTowardsMoneyText.h"
#include "ranking/PokerHandRanker.h"
#include "table/GamePace.h"
#include "table/HandDescription.h"
#include "table/HandHistoryText.h"
#include "table/HandRankName.h"
#include "table/HoldemPokerDealer.h"
#include "table/PeekHint.h"
#include "table/PotResult.h"
#include "table/ResultBanner.h"
#include "table/Seat.h"
#include "table/SeatNames.h"

namespace Brimvale {

using Engine::Money;
using Engine::Routine;
using Engine::WaitSeconds;

namespace {
bool PaidNothing(const IPot& pot) {
  // Also true for a pot without winners, as nothing in an empty list is above zero.
  return std::none_of(pot.Winners().begin(), pot.Winners().end(),
                      [](const auto& winner) { return winner->Amount() > Money(0); });
}
}  // namespace

// What flies from each wallet label, and the pot label once the bets have arrived: every chip of
// the round's bets joins the pots.
HoldemPokerDealer::CollectedBets HoldemPokerDealer::BetsToCollect() const {
  CollectedBets collected;
  Money pots = potManager.TotalAmount();
  for (IPlayer* player : GetPlayingPlayers()) {
    if (!(player->CurrentBet() > Money(0))) continue;
    collected.bets.push_back({player, player->CurrentBetText()});
    pots += player->CurrentBet();
  }
  collected.potAmount = Engine::CurrencyFormat::Format(pots);
  return collected;
}

// Only shows what CollectBets has already done; no money changes here. The pot's text waits for
// the first pause, so it does not grow while the labels are setting off.
Routine HoldemPokerDealer::TakeBetsFromPlayers(CollectedBets collected) {
  if (!collected.bets.empty()) Play(takeBetsSound);
  for (const BetShown& bet : collected.bets)
    GenerateMovingBet(GetWalletText(*bet.player), *potText, bet.amount, std::nullopt);
  co_await WaitSeconds{WAIT_TIME_TO_COLLECT_BETS};
  potText->text = collected.potAmount;
  co_await WaitSeconds{WAIT_TIME_TO_COLLECT_BETS};
}

// Clears the round once its bets have been shown. The seats' action texts are wiped, then all in
// and fold are written again, because they hold beyond the betting round.
Routine HoldemPokerDealer::CleanUpPreviousBettingRound(CollectedBets collected) {
  co_await TakeBetsFromPlayers(std::move(collected));
  for (Seat* seat : seats) {
    seat->SetAction("");
    if (IPlayer* player = seat->Player()) {
      player->SetCurrentBet(0);
      player->SetRaises(0);
      if (player->LastPlayAction() == PlayAction::AllIn) seat->SetAction(LocalizedStrings::ALL_IN());
      if (player->LastPlayAction() == PlayAction::Fold) seat->SetAction(LocalizedStrings::FOLD());
    }
  }
  co_await WaitSeconds{WAIT_TIME_TO_COLLECT_BETS};
}

// A seat of another type, a missing label and a label without text all end as a null text, so the
// single check below covers them.
Engine::WorldText& HoldemPokerDealer::GetWalletText(const IPlayer& player) const {
  auto* seat = dynamic_cast<Seat*>(player.Seat());
  Engine::GameObject* label = seat ? seat->gameObject().FindChild(WALLET_TEXT) : nullptr;
  Engine::WorldText* text = label ? label->GetComponent<Engine::WorldText>() : nullptr;
  if (!text) throw std::logic_error("The player's seat has no wallet label.");
  return *text;
}

// Sends a copy of the money label from the middle of the source text to the destination. Bets pass
// no final amount, as TakeBetsFromPlayers sets the pot's text itself; winnings pass the wallet
// text to be shown. The mover is returned so that the caller can aim it again.
MoveTowardsMoneyText& HoldemPokerDealer::GenerateMovingBet(Engine::WorldText& source, Engine::WorldText& destination,
                                                           const std::string& moneyToMove,
                                                           std::optional<std::string> finalAmount) {
  Engine::Transform& from = source.transform();
  Engine::GameObject& copy =
      gameObject().OwnerScene()->Instantiate(*moneyWonTemplate, source.TextBounds().center, from.Rotation());
  copy.SetActive(true);
  copy.GetComponent<Engine::WorldText>()->text = moneyToMove;
  auto& mover = *copy.GetComponent<MoveTowardsMoneyText>();
  mover.StarMovingTowardsTarget(destination, std::move(finalAmount));
  return mover;
}

// The wallets are paid before the winnings are shown, so the part not yet shown is kept here by
// player. Amounts add up over the pots: 300 from the main pot and 100 from a side pot hold back
// 400. Nothing is entered for a zero share.
void HoldemPokerDealer::HoldBackFromWalletLabel(const IPlayer& winner, const Money& amount) {
  if (amount > Money(0)) _winningsNotYetShown[&winner] += amount;
}

// The wallet less what is still held back: a wallet of 1,000 with 400 held back reads 600. Without
// an entry the wallet's own text is used.
std::string HoldemPokerDealer::ShownWalletText(const IPlayer& player) const {
  auto heldBack = _winningsNotYetShown.find(&player);
  if (heldBack == _winningsNotYetShown.end()) return player.WalletText();
  return Engine::CurrencyFormat::Format(player.Wallet() - heldBack->second);
}

// Releases the amount first, so that the text given to the label already includes it. With a
// wallet of 1,000 and 400 held back, paying out 100 leaves 300 held back and the label carries
// 700. Once nothing remains, the entry goes.
void HoldemPokerDealer::GenerateMovingWinnings(const IPlayer& winner, const Money& amount) {
  if (auto heldBack = _winningsNotYetShown.find(&winner); heldBack != _winningsNotYetShown.end()) {
    heldBack->second -= amount;
    if (!(heldBack->second > Money(0))) _winningsNotYetShown.erase(heldBack);
  }
  MoveTowardsMoneyText& mover = GenerateMovingBet(*potText, GetWalletText(winner),
                                                  Engine::CurrencyFormat::Format(amount), ShownWalletText(winner));
  // Only the human's labels are kept, since OnHumanWalletChanged aims them again. Finished ones
  // are dropped here before the new one joins.
  if (!IsHumanPlayer(&winner)) return;
  std::erase_if(_winningsFlyingToHuman, [](const auto& flying) { return flying.Get() == nullptr; });
  _winningsFlyingToHuman.push_back(mover.gameObject().RefTo<MoveTowardsMoneyText>());
}

// Cards already face up are left alone, as the same player can be met in several pots.
void HoldemPokerDealer::FlipPlayerCards(const IPlayer& player) {
  ISeat* seat = player.Seat();
  if (!seat) return;
  for (ICard* card : {seat->FirstCard(), seat->SecondCard()})
    if (card && !card->IsFlipped()) card->Flip();
}

void HoldemPokerDealer::EnableNextRound() {
  _boardIsLive = false;
  // The table ends the hand looking as it always has; the banner stays until the next hand.
  ClearHighlight();
  peekHint->Hide();
  _leaveQuestion->Dismiss();  // nothing is at stake any more: Back leaves at once
  nextRoundButtonWithCaption->Enabled(true);
  gamePace->ResumeChosenPace();
  if (_humanPlayer->IsPlaying()) {
    playerFactory->HumanModel().Learn(HandView::ActionsOf(*_hand), MAIN_SEAT_2,
                                      HandView::WeakShowdown(*_hand, MAIN_SEAT_2));
    Quellory::Configuration::PlayerStatistics().SetPlayingStyle(playerFactory->HumanModel().Write());
  }
  handHistory.EndHand(_humanPlayer->Wallet() + _peeks.Paid());
  // A human without chips sits the next hand out: nothing to deal for.
  if (Quellory::Configuration::Settings::GetIPaceSettings().IsAutoDealEnabled() && !_humanPlayer->HasEmptyWallet())
    StartRoutine(AutoDealNextHand(_handNumber));
}

// Carries the number of the hand just ended. If another hand has begun by the end of the pause,
// the numbers differ and nothing is started, so one pause cannot deal twice.
Routine HoldemPokerDealer::AutoDealNextHand(int handNumber) {
  co_await WaitSeconds{WAIT_TIME_TO_AUTO_DEAL};
  // Play again may have been pressed during the pause.
  if (handNumber == _handNumber && nextRoundButton->interactable) StarPokerRound();
}

// The hand paid the last player in at the fold: the wallet and the statistics are saved as one.
void HoldemPokerDealer::PayUncontestedWin(int winnerSeat, const Money& amount, CollectedBets lastBets) {
  Seat& seat = GetSeat(winnerSeat);
  IPlayer& winner = *seat.Player();
  Engine::PreferencesGroup payment(Engine::Preferences::Current());
  FollowHand();
  _statistics.UncontestedWin(winner, amount);
  payment.Commit(Engine::UnsavedGroup::Keep);
  HoldBackFromWalletLabel(winner, amount);
  _uncontestedWin = UncontestedWin{&seat, &winner, amount, std::move(lastBets)};
}

// The hand's showdown (or its win with the board run out): every pot judged and paid, the wallets
// and the statistics saved as one. Returns the step's events.
std::vector<HandEvent> HoldemPokerDealer::PayShowdown() {
  Engine::PreferencesGroup payment(Engine::Preferences::Current());
  std::vector<HandEvent> events = Advance();
  _statistics.Showdown(potManager, _humanPlayer.get());
  _keeper.Paid();
  payment.Commit(Engine::UnsavedGroup::Keep);
  for (const auto& pot : potManager.Pots())
    for (const auto& winner : pot->Winners()) HoldBackFromWalletLabel(*winner->Player(), winner->Amount());
  RecordShownHands();
  return events;
}

// For a player whose seat is not in the list this gives the number of seats, one past the last
// valid index.
int HoldemPokerDealer::SeatIndexOf(const IPlayer& player) const {
  return static_cast<int>(std::find(seats.begin(), seats.end(), player.Seat()) - seats.begin());
}

// Every hand still in at the showdown contests the main pot.
void HoldemPokerDealer::RecordShownHands() {
  // Without a pot there is no front to read.
  if (potManager.Pots().empty()) return;
  const IPot& main = *potManager.Pots().front();
  // Winners and losers go through the same steps. The player must have a seat, while a missing
  // card is simply left out.
  auto record = [this](const IPlayer& player, const PokerHandRanker& hand) {
    std::vector<std::string> cards;
    for (ICard* card : {player.Seat()->FirstCard(), player.Seat()->SecondCard()})
      if (card) cards.push_back(HandHistoryText::ShortName(*card));
    handHistory.RecordShownHand(SeatIndexOf(player), std::move(cards), HandDescription::Of(hand));
  };
  for (const auto& winner : main.Winners()) record(*winner->Player(), winner->WinningHand());
  for (const auto& loser : main.Lossers()) record(*loser->Player(), loser->WinningHand());
}

Routine HoldemPokerDealer::DoWinner() {
  if (!_uncontestedWin) {
    // Somebody is all in for a side pot: the hands are judged and paid now, the board
    // run out and the hands shown afterwards.
    CollectedBets lastBets = BetsToCollect();
    for (const HandEvent& event : PayShowdown()) {
      if (event.kind != HandEvent::Kind::BoardCardDealt) continue;
      DealCommunityCard(event.index, false);
      _street = event.index == TURN_CARD ? TableStreet::Turn : TableStreet::River;
      co_await WaitSeconds{WAIT_TIME_TO_DEAL_CARD};
    }
    StartRoutine(DoShowdown(std::move(lastBets)));
    co_return;
  }
  Advance();
  UncontestedWin win = *std::exchange(_uncontestedWin, std::nullopt);
  co_await CleanUpPreviousBettingRound(std::move(win.lastBets));
  win.seat->SetAction(LocalizedStrings::WINNER());
  const std::string amount = Engine::CurrencyFormat::Format(win.amount);
  const auto name = NameOf(*win.winner);
  handHistory.RecordResult({name ? LocalizedStrings::Format(LocalizedStrings::HISTORY_PLAYER_WINS(), {*name, amount})
                                 : LocalizedStrings::Format(LocalizedStrings::HISTORY_YOU_WIN(), amount)});
  GenerateMovingWinnings(*win.winner, win.amount);
  potText->text = potManager.TotalAmountText();
  co_await WaitSeconds{WAIT_TIME_BETWEEN_SHOWN_HANDS};
  EnableNextRound();
}

// Shows a showdown that PayShowdown has already settled, so that must have run first. Each pot
// that paid something gets its banner, its losers, the highlight and then its winners, with pauses
// between the hands.
Routine HoldemPokerDealer::DoShowdown(CollectedBets lastBets) {
  _street = TableStreet::Showdown;
  co_await CleanUpPreviousBettingRound(std::move(lastBets));
  const auto& pots = potManager.Pots();
  // From the newest side pot back to the main pot, which closes the showdown. A player in several
  // pots keeps the action text of the last one shown, so the winner of a side pot who loses the
  // main pot ends with just the hand's rank.
  for (auto pot = pots.rbegin(); pot != pots.rend(); ++pot) {
    // The pot opened after the last all in may have had nothing bet into it: it pays
    // nobody, so it shows no empty amount and no winner (its players are shown with the older pots).
    if (PaidNothing(**pot)) continue;
    // Turns the reverse position into the pot's own index: of three pots the first one shown has
    // distance 3 and index 2, the last distance 1 and index 0, the main pot.
    ShowPotResult(**pot, static_cast<std::size_t>(std::distance(pot, pots.rend()) - 1));
    for (const auto& loser : (*pot)->Lossers()) {
      loser->Player()->Seat()->SetAction(GetLocalizedHandRank(loser->WinningHand().HandRank()));
      FlipPlayerCards(*loser->Player());
      co_await WaitSeconds{WAIT_TIME_BETWEEN_SHOWN_HANDS};
    }
    HighlightWinningCards(**pot);
    // All shares of the pot set off together; the winners' cards are then turned one player at a
    // time.
    for (const auto& winner : (*pot)->Winners()) GenerateMovingWinnings(*winner->Player(), winner->Amount());
    for (const auto& winner : (*pot)->Winners()) {
      winner->Player()->Seat()->SetAction(LocalizedStrings::WINNER() + " " +
                                          GetLocalizedHandRank(winner->WinningHand().HandRank()));
      FlipPlayerCards(*winner->Player());
      co_await WaitSeconds{WAIT_TIME_BETWEEN_SHOWN_HANDS};
    }
    if (!(*pot)->Winners().empty()) Play(payWinnerSound);
  }
  potText->text = potManager.TotalAmountText();
  co_await WaitSeconds{WAIT_TIME_BETWEEN_SHOWN_HANDS};
  EnableNextRound();
}

void HoldemPokerDealer::ShowPotResult(const IPot& pot, std::size_t potIndex) {
  // The lines are made once, so the banner and the hand history tell the same result.
  const auto lines = PotResult::Lines(pot, potIndex, [this](const IPlayer& player) { return NameOf(player); });
  peekHint->Hide();  // it lies where the result shows upright
  resultBanner->Show(lines);
  handHistory.RecordResult(lines);
}

// Each computer player goes by where it sits, as the human sees the table.
std::optional<std::string> HoldemPokerDealer::NameOf(const IPlayer& player) const {
  // No name for the human; PotResult then words the line as "you".
  if (IsHumanPlayer(&player)) return std::nullopt;
  return SeatNames::Of(SeatIndexOf(player));
}

void HoldemPokerDealer::HighlightWinningCards(const IPot& pot) {
  std::vector<Card*> winning;
  std::vector<Card*> inPlay;
  for (ICard* card : {communityCards->FirstFlop(), communityCards->SecondFlop(), communityCards->ThirdFlop(),
                      communityCards->Turn(), communityCards->River()})
    if (auto* onTable = dynamic_cast<Card*>(card)) inPlay.push_back(onTable);
  for (Seat* seat : seats)
    for (ICard* card : {seat->FirstCard(), seat->SecondCard()})
      if (auto* hole = dynamic_cast<Card*>(card)) inPlay.push_back(hole);
  // The hand judged its own cards: each stands for the table's card of the same rank and suit.
  auto onTable = [&inPlay](const ICard& judged) -> Card* {
    const auto same = std::find_if(inPlay.begin(), inPlay.end(), [&judged](const Card* card) {
      return card->Rank() == judged.Rank() && card->Suit() == judged.Suit();
    });
    return same == inPlay.end() ? nullptr : *same;
  };
  for (const auto& winner : pot.Winners()) {
    const PokerHandRanker& hand = winner->WinningHand();
    for (const ICard* card : {&hand.Card1(), &hand.Card2(), &hand.Card3(), &hand.Card4(), &hand.Card5()})
      winning.push_back(onTable(*card));
  }
  _highlight.Show(winning, inPlay);
  StartRoutine(EndHighlight(++_highlightsShown));
}

// Ends a highlight only if none has followed. If the first one's time runs out when the count is
// already 2, the second stays lit for its own time.
Routine HoldemPokerDealer::EndHighlight(int highlight) {
  co_await WaitSeconds{SECONDS_TO_HIGHLIGHT_WINNING_CARDS};
  // A later pot's highlight, or the next hand, has taken over.
  if (highlight == _highlightsShown) _highlight.Clear();
}

void HoldemPokerDealer::ClearHighlight() {
  // Raising the count makes the timers still running out of date, so none of them can put out a
  // highlight shown later.
  ++_highlightsShown;
  _highlight.Clear();
}

void HoldemPokerDealer::ClearResults() {
  ClearHighlight();
  // The line that a hand could not be taken up stays through the first hand, to be read.
  if (!std::exchange(_tellingRefund, false)) resultBanner->Hide();
}

std::string HoldemPokerDealer::GetLocalizedHandRank(PokerHandRank handRank) const {
  return LocalizedHandRank(handRank);
}

}  // namespace Brimvale

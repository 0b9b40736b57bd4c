// The table's dealer: creation, screen start, the chain of a hand, dealing,
// seat walking and sounds.
#include "table/HoldemPokerDealer.h"

#include <stdexcept>

#include "cards/Card.h"
#include "cards/CommunityCards.h"
#include "cards/PokerDeck.h"
#include "configuration/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UIText.h"
#include "errors/NotImplementedError.h"
#include "localization/LocalizedStrings.h"
#include "opponents/HandView.h"
#include "players/IPlayer.h"
#include "players/PlayerFactory.h"
#include "players/PlayerHandSeat.h"
#include "table/BlindSchedule.h"
#include "table/HandHistoryText.h"
#include "table/PeekHint.h"
#include "table/Seat.h"

namespace Brimvale {

using Engine::Money;
using Engine::NextFrame;
using Engine::Routine;
using Engine::WaitSeconds;

void HoldemPokerDealer::Awake() {
  if (!pokerDeck) throw std::invalid_argument("Poker deck can not be null. It needs to be set in the Inspector tab.");
  if (!playerFactory)
    throw std::invalid_argument("Player factory can not be null. It needs to be set in the Inspector tab.");
  _opening.emplace(seats, *pokerDeck, communityCards, *playerFactory);
  callPanel->SetActive(false);
  raisePanel->SetActive(false);
  handRankingsCamera->SetActive(false);
  _leaveQuestion.emplace(
      LeaveQuestion::Parts{leaveHandPanel, leaveHandQuestionText, leaveHandNoteText, leaveButtonText, stayButtonText});
  _audioSource = gameObject().GetComponent<Engine::AudioSource>();
  // The human asks the table's one dealer to switch its controls on.
  playerFactory->betControls = []() -> IBetControls* { return &Instance(); };
  playerFactory->tableView = [this]() -> const ITableView* { return this; };
}

void HoldemPokerDealer::Start() {
  nextRoundButtonWithCaption.emplace(*nextRoundButton, *nextRoundButtonText);
  checkButtonWithCaption.emplace(*checkButton, *checkButtonText);
  callButtonWithCaption.emplace(*callButton, *callButtonText);
  foldButtonWithCaption.emplace(*foldButton, *foldButtonText);
  raiseButtonWithCaption.emplace(*raiseButton, *raiseButtonText);
  _raisePanel.emplace(RaisePanel::Parts{raisePanel, raiseAmountText, allInButton, fullPotButton, halfPotButton,
                                        decreasePotButton, increasePotButton, okButton, cancelButton, allInButtonText,
                                        fullPotButtonText, halfPotButtonText, decreaseBlindButtonText,
                                        increaseBlindButtonText, okButtonText, cancelButtonText},
                      *raiseButtonWithCaption, [this] {
                        return RaisePanel::Stakes{_humanPlayer->Wallet(), potManager.TotalAmount(), BlindAmount()};
                      });
  for (auto* pair : {&nextRoundButtonWithCaption, &checkButtonWithCaption, &callButtonWithCaption,
                     &foldButtonWithCaption, &raiseButtonWithCaption})
    (*pair)->Enabled(false);

  CleanUpTable();
  _halfBlindAmount = CalculateHalfBlind(Quellory::Configuration::Settings::GetSettings().CurrentWallet());
  TakeUpKeptHand();
  LocalizeScene();
  StartRoutine(SitHumanPlayerInMainSeat());
}

Money HoldemPokerDealer::CalculateHalfBlind(const Money& wallet) { return BlindSchedule::CalculateHalfBlind(wallet); }

void HoldemPokerDealer::CleanUpTable() {
  potText->text.clear();
  _opening->ClearSeatLabels();
  _availableSeats = {SEAT_0, SEAT_1, SEAT_3, SEAT_4};
}

void HoldemPokerDealer::LocalizeScene() {
  backButtonText->text = LocalizedStrings::BACK();
  nextRoundButtonText->text = LocalizedStrings::PLAY_AGAIN();
  checkButtonText->text = LocalizedStrings::ACTION_CHECK();
  callButtonText->text = LocalizedStrings::ACTION_CALL();
  foldButtonText->text = LocalizedStrings::ACTION_FOLD();
  raiseButtonText->text = LocalizedStrings::ACTION_RAISE();
  allInButtonText->text = LocalizedStrings::ACTION_ALL_IN();
  fullPotButtonText->text = LocalizedStrings::FULL_POT();
  halfPotButtonText->text = LocalizedStrings::HALF_POT();
  decreaseBlindButtonText->text = "- " + LocalizedStrings::BLIND();
  increaseBlindButtonText->text = "+ " + LocalizedStrings::BLIND();
  okButtonText->text = LocalizedStrings::OK();
  cancelButtonText->text = LocalizedStrings::CANCEL();
  handRankingsButtonText->text = LocalizedStrings::HAND_RANKINGS();
  _leaveQuestion->Localize();
}

void HoldemPokerDealer::StarPokerRound() { StartRoutine(CleanUpPreviousGame()); }

Routine HoldemPokerDealer::PositionDealButtonInRandomSeat() {
  co_await NextFrame{};
  const HandStart* kept = _keeper.ReplayedStart();
  _currentSeatForDealButton = kept ? kept->previousButton : Engine::Random::Range(0, SEAT_COUNT);
  StartRoutine(CleanUpPreviousGame());
}

Routine HoldemPokerDealer::CleanUpPreviousGame() {
  nextRoundButtonWithCaption->Enabled(false);
  ClearResults();
  co_await NextFrame{};
  co_await WaitUntilTheWalletIsSaved();
  ++_handNumber;
  _street = TableStreet::PreFlop;
  handHistory.BeginHand(_handNumber, _humanPlayer->Wallet() + _peeks.Paid());
  _opening->ClearForNewHand();
  _boardIsLive = false;
  potManager.Init();
  _hand.reset();
  potText->text = potManager.TotalAmountText();
  StartRoutine(RemoveAndAddPlayers());
}

// A hand played on a wallet that is not saved (a full disk, the browser's storage spent) would
// come back unplayed after a reload, win or lose: no hand is dealt until the wallet is saved.
Routine HoldemPokerDealer::WaitUntilTheWalletIsSaved() {
  Engine::IPreferences& store = Engine::Preferences::Current();
  store.RetryUnsaved();
  while (!Engine::Preferences::CanKeepChanges()) {
    co_await WaitSeconds{SECONDS_BETWEEN_SAVE_ATTEMPTS};
    store.RetryUnsaved();
  }
}

Routine HoldemPokerDealer::ShuffleCards() {
  if (const HandStart* kept = _keeper.ReplayedStart()) {
    _opening->ShuffleDeckAs(kept->deck);
  } else {
    _opening->ShuffleDeck();
  }
  _hand.emplace(StartOfHand());
  _keeper.Begin(_hand->Start());
  AfterKept();
  Play(shuffleCardsSound);
  co_await WaitSeconds{WAIT_TIME_TO_SHUFFLE_CARDS};
  StartRoutine(MoveDealButton());
}

HandStart HoldemPokerDealer::StartOfHand() const {
  HandStart start;
  for (int i = 0; i < SEAT_COUNT; ++i)
    if (const IPlayer* player = GetPlayer(i))
      start.seats[static_cast<std::size_t>(i)] = {true, player->IsPlaying(), player->Wallet()};
  start.previousButton = _currentSeatForDealButton;
  start.halfBlind = _halfBlindAmount;
  // The deck deals from the top of its pile down.
  for (int k = PokerDeck::POKER_DECK_SIZE - 1; k >= 0; --k) {
    const Card& card = pokerDeck->CardAt(k);
    start.deck.emplace_back(card.Suit(), card.Rank());
  }
  return start;
}

std::vector<HandEvent> HoldemPokerDealer::Advance() {
  _hand->Advance();
  FollowHand();
  return _hand->TakeEvents();
}

void HoldemPokerDealer::FollowHand() {
  for (int i = 0; i < SEAT_COUNT; ++i)
    if (IPlayer* player = GetPlayer(i); player && _hand->Seat(i).playing) FollowHandSeat(*player, _hand->Seat(i));
  potManager.Show(_hand->Pots(), SeatedPlayers());
}

std::array<IPlayer*, HoldemPokerDealer::SEAT_COUNT> HoldemPokerDealer::SeatedPlayers() const {
  std::array<IPlayer*, SEAT_COUNT> players{};
  for (int i = 0; i < SEAT_COUNT; ++i) players[static_cast<std::size_t>(i)] = GetPlayer(i);
  return players;
}

Routine HoldemPokerDealer::DealCardsToPlayers() {
  // The deck's order is on disk before a card of it shows.
  co_await _keeper.UntilStored();
  while (_hand->NextStep() == HoldemHand::Step::DealHoleCard) {
    const HandEvent dealt = Advance().front();
    co_await _opening->DealHoleCard(
        dealt.seat, dealt.index == 0, _humanPlayer.get(), [this] { Play(dealCardSound); }, WAIT_TIME_TO_DEAL_CARD);
  }
  const std::vector<HandEvent> drawn = Advance();
  _opening->DrawHiddenBoard(_actualCommunityCards);
  _boardIsLive = true;
  ShowKeptPeeks();
  ++_handsDealt;
  if (_humanPlayer->IsPlaying()) peekHint->ShowOnce(_halfBlindAmount);
  _statistics.HandDealt(_humanPlayer.get());
  ShowTurnEvents(drawn);
  StartRoutine(PlayBettingRound());
}

void HoldemPokerDealer::ShowNextStreet() {
  switch (_hand->NextStep()) {
    case HoldemHand::Step::CollectBets: StartRoutine(DealStreet()); return;
    case HoldemHand::Step::Showdown: {
      CollectedBets lastBets = BetsToCollect();
      PayShowdown();
      StartRoutine(DoShowdown(std::move(lastBets)));
      return;
    }
    case HoldemHand::Step::Win: StartRoutine(DoWinner()); return;
    default: throw NotImplementedError("HoldemHand::Step", std::to_string(static_cast<int>(_hand->NextStep())));
  }
}

// The round's bets fly to the pot, then the street's cards slide one by one onto the board.
Routine HoldemPokerDealer::DealStreet() {
  CollectedBets collected = BetsToCollect();
  Advance();
  co_await CleanUpPreviousBettingRound(std::move(collected));
  std::vector<HandEvent> events;
  while (_hand->NextStep() == HoldemHand::Step::DealBoardCard) {
    events = Advance();
    const int index = events.front().index;
    DealCommunityCardAnimation(index);
    Play(dealCardSound);
    co_await WaitSeconds{WAIT_TIME_TO_DEAL_CARD};
    DealCommunityCard(index, false);
  }
  _street = static_cast<TableStreet>(static_cast<int>(TableStreet::PreFlop) + static_cast<int>(_hand->Round()));
  ShowTurnEvents(events);
  StartRoutine(PlayBettingRound());
}

void HoldemPokerDealer::DealCommunityCard(int index, bool cheated) {
  _opening->RevealCommunityCard(_actualCommunityCards, index, cheated);
  if (!cheated) RecordBoard(index);
}

// A street opens in the history once its last card is down.
void HoldemPokerDealer::RecordBoard(int dealtIndex) {
  auto name = [](ICard* card) { return card ? HandHistoryText::ShortName(*card) : std::string(); };
  if (dealtIndex == THIRD_FLOP_CARD)
    handHistory.RecordBoard(TableStreet::Flop, {name(communityCards->FirstFlop()), name(communityCards->SecondFlop()),
                                                name(communityCards->ThirdFlop())});
  else if (dealtIndex == TURN_CARD)
    handHistory.RecordBoard(TableStreet::Turn, {name(communityCards->Turn())});
  else if (dealtIndex == RIVER_CARD)
    handHistory.RecordBoard(TableStreet::River, {name(communityCards->River())});
}

void HoldemPokerDealer::DealCommunityCardAnimation(int index) {
  if (index < 0 || index >= MAX_COMMUNITY_CARDS) return;
  Card* hidden = _actualCommunityCards[static_cast<std::size_t>(index)];
  if (!hidden) return;
  Engine::GameObject* places[] = {communityCards->Pocket1, communityCards->Pocket2, communityCards->Pocket3,
                                  communityCards->Pocket4, communityCards->Pocket5};
  HandOpening::SlideCard(*hidden, *places[index]);
}

std::vector<IPlayer*> HoldemPokerDealer::GetPlayingPlayers() const {
  std::vector<IPlayer*> players;
  for (int i = 0; i < SEAT_COUNT; ++i)
    if (Ring().SeatHasPlayer(i)) players.push_back(GetPlayer(i));
  return players;
}

bool HoldemPokerDealer::IsHumanPlayer(const IPlayer* player) const { return player && player == _humanPlayer.get(); }

DecisionView HoldemPokerDealer::ViewFor(const IPlayer& bot) const {
  return HandView::For(*_hand, SeatIndexOf(bot), MAIN_SEAT_2);
}

HoldemPokerDealer::ChipFlows HoldemPokerDealer::Flows() const {
  return {_opening->BroughtByBots(), _opening->TakenByBots(), _peeks.Paid()};
}

bool HoldemPokerDealer::CanPlaySound() const {
  return !_keeper.Replaying() && Quellory::Configuration::Settings::GetSettings().AreSoundEffectsEnabled();
}

void HoldemPokerDealer::Play(const Engine::AudioClipPtr& clip) {
  if (_audioSource && CanPlaySound()) _audioSource->PlayOneShot(clip, volumeHighRange);
}

void HoldemPokerDealer::PlayActionSound(PlayAction action) {
  switch (action) {
    case PlayAction::Fold: Play(foldSound); break;
    case PlayAction::Check: Play(checkSound); break;
    case PlayAction::Call: Play(callSound); break;
    case PlayAction::Raise: Play(raiseSound); break;
    case PlayAction::AllIn: Play(allInSound); break;
    default: break;
  }
}

}  // namespace Brimvale

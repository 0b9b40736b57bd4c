#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/IPeekDealer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/money/Money.h"
#include "engine/render/Sprite.h"
#include "hand/BettingRound.h"
#include "hand/HoldemHand.h"
#include "hand/PlayAction.h"
#include "players/IBetControls.h"
#include "players/ITableView.h"
#include "pots/PotManager.h"
#include "presentation/ButtonWithCaption.h"
#include "ranking/PokerHandRank.h"
#include "table/HandHistory.h"
#include "table/HandKeeper.h"
#include "table/HandOpening.h"
#include "table/LeaveQuestion.h"
#include "table/PeekPayments.h"
#include "table/RaisePanel.h"
#include "table/SeatRing.h"
#include "table/Singleton.h"
#include "table/TableStatistics.h"
#include "table/TableStreet.h"
#include "table/WinningCardsHighlight.h"

namespace Engine {
class AudioSource;
class GameObject;
class UIButton;
class UIText;
class WorldText;
}  // namespace Engine

namespace Brimvale {

class Card;
class CommunityCards;
class GamePace;
class IPlayer;
class MoveTowardsMoneyText;
class PlayerFactory;
class PeekHint;
class PokerDeck;
class ResultBanner;
class Seat;
class TurnLight;

// The controller of the table screen: owns the seats, the deck, the board and the players, and
// presents every hand: the hand's own rules (HoldemHand) say what comes next, and the dealer shows
// each step with its timing, animations and sounds and hands each seat's action to the hand.
class HoldemPokerDealer : public Engine::ComponentOf<HoldemPokerDealer>,
                          public Singleton<HoldemPokerDealer>,
                          public IBetControls,
                          public IPeekDealer,
                          public ITableView {
 public:
  static constexpr const char* TYPE_NAME = "HoldemPokerDealer";
  static constexpr int MAX_COMMUNITY_CARDS = 5;
  static constexpr int SEAT_0 = 0, SEAT_1 = 1, SEAT_3 = 3, SEAT_4 = 4;
  static constexpr int MAIN_SEAT_2 = 2;
  static constexpr int SEAT_COUNT = SeatRing::SEAT_COUNT;
  static constexpr float WAIT_TIME_TO_SEAT_HUMAN_PLAYER = 0.5f;
  static constexpr int WALLET_MULTIPLIER = 400;
  static constexpr float BASE_WAIT_TIME_TO_SEAT_BOT_PLAYER = 0.2f;
  static constexpr float ADDITIONAL_WAIT_TIME_TO_SEAT_BOT_PLAYER = 0.3f;
  static constexpr float WAIT_TIME_TO_SHUFFLE_CARDS = 2;
  // While the wallet cannot be saved, how often the next hand tries saving again.
  static constexpr float SECONDS_BETWEEN_SAVE_ATTEMPTS = 1;
  static constexpr float WAIT_TIME_TO_MOVE_DEAL_BUTTON = 0.2f;
  static constexpr float WAIT_TIME_TO_GET_BLIND_BETS = 0.1f;
  static constexpr int FIRST_FLOP_CARD = 0, SECOND_FLOP_CARD = 1, THIRD_FLOP_CARD = 2, TURN_CARD = 3, RIVER_CARD = 4;
  static constexpr float WAIT_TIME_TO_DEAL_CARD = 0.5f;
  static constexpr float SECONDS_TO_FLOAT_TEXT = 1.5f;
  static constexpr float SCALE_MIN = 0, SCALE_MAX = 0.3f;
  static constexpr float SCALE_SPEED = 50, SCALE_DELTA = 0.015f;
  static constexpr const char* WALLET_TEXT = "WalletText";
  static constexpr float WAIT_TIME_BETWEEN_SHOWN_HANDS = 0.5f;
  static constexpr float WAIT_TIME_TO_COLLECT_BETS = 0.5f;
  // How much faster than play a hand cut short is dealt again.
  static constexpr float REPLAY_TIME_SCALE = 100;
  // The pause before a hand deals itself, when the player asked for that.
  static constexpr float WAIT_TIME_TO_AUTO_DEAL = 2.5f;
  // How long the winning cards of a pot stand out at most: never past the end of the showdown.
  static constexpr float SECONDS_TO_HIGHLIGHT_WINNING_CARDS = 1.5f;

  // Provided by the table screen's layout.
  Engine::GameObject* dealButton = nullptr;
  std::array<Seat*, SEAT_COUNT> seats{};
  CommunityCards* communityCards = nullptr;
  PokerDeck* pokerDeck = nullptr;
  PlayerFactory* playerFactory = nullptr;
  Engine::UIButton *nextRoundButton = nullptr, *checkButton = nullptr, *callButton = nullptr, *foldButton = nullptr,
                   *raiseButton = nullptr;
  Engine::UIButton *handRankingsButton = nullptr, *backButton = nullptr;
  Engine::UIText *backButtonText = nullptr, *nextRoundButtonText = nullptr, *checkButtonText = nullptr,
                 *callButtonText = nullptr, *foldButtonText = nullptr, *raiseButtonText = nullptr,
                 *handRankingsButtonText = nullptr;
  Engine::WorldText* potText = nullptr;
  Engine::GameObject* moneyWonTemplate = nullptr;
  Engine::GameObject* floatingTextTemplate = nullptr;
  Engine::GameObject *bottomCommandsPanel = nullptr, *rightCommandsPanel = nullptr, *handRankingsPanel = nullptr,
                     *checkPanel = nullptr, *callPanel = nullptr, *raisePanel = nullptr;
  Engine::UIText *raiseAmountText = nullptr, *allInButtonText = nullptr, *fullPotButtonText = nullptr,
                 *halfPotButtonText = nullptr, *decreaseBlindButtonText = nullptr, *increaseBlindButtonText = nullptr,
                 *okButtonText = nullptr, *cancelButtonText = nullptr;
  Engine::UIButton *allInButton = nullptr, *fullPotButton = nullptr, *halfPotButton = nullptr,
                   *increasePotButton = nullptr, *decreasePotButton = nullptr, *okButton = nullptr,
                   *cancelButton = nullptr;
  Engine::AudioClipPtr shuffleCardsSound, dealCardSound, takeBetsSound, checkSound, callSound, raiseSound, foldSound,
      allInSound, payWinnerSound;
  Engine::GameObject *mainCamera = nullptr, *handRankingsCamera = nullptr;
  GamePace* gamePace = nullptr;
  ResultBanner* resultBanner = nullptr;
  // What the table tells over its view (the hand, the results, the hint), hidden with the view.
  Engine::GameObject* tableOverlaysPanel = nullptr;
  PeekHint* peekHint = nullptr;
  TurnLight* turnLight = nullptr;
  // The question Back asks during a hand, with its two answers.
  Engine::GameObject* leaveHandPanel = nullptr;
  Engine::UIText *leaveHandQuestionText = nullptr, *leaveHandNoteText = nullptr, *leaveButtonText = nullptr,
                 *stayButtonText = nullptr;

  // Kept by the dealer: the hand's pots as the table shows them, and the history.
  PotManager potManager;
  HandHistory handHistory;
  float volumeHighRange = 0.6f;

  void Awake() override;
  void Start() override;

  // The hand in play, from its shuffle to the next hand's clean-up (none before the first).
  const HoldemHand* Hand() const { return _hand ? &*_hand : nullptr; }
  // The betting round: the bet to match, the seat whose turn the table shows and the seat the round opened at.
  Engine::Money CurrentAskingBet() const { return _hand ? _hand->CurrentAskingBet() : Engine::Money(0); }
  int CurrentBettingSeat() const { return _shownTurn; }
  int StartingBettingSeat() const { return _hand ? _hand->Turn().Starting() : 0; }
  // Whether a hand's hole cards have been dealt since the table opened.
  bool HasDealt() const { return _handsDealt > 0; }
  // The hand in play is dealt: from the end of its deal (the hole cards out, the board drawn) to its end.
  bool HandIsDealt() const { return _boardIsLive; }
  Engine::Money HalfBlindAmount() const { return _halfBlindAmount; }
  Engine::Money BlindAmount() const { return _halfBlindAmount * Engine::Money(2); }
  static Engine::Money CalculateHalfBlind(const Engine::Money& wallet);

  // The hand cycle.
  void StarPokerRound();

  // The seats, in turn order 2, 1, 0, 4, 3 (the hand walks them).
  Seat& GetSeat(int i) const { return Ring().GetSeat(i); }
  IPlayer* GetPlayer(int i) const { return Ring().GetPlayer(i); }
  std::vector<IPlayer*> GetPlayingPlayers() const;
  bool IsHumanPlayer(const IPlayer* player) const;
  IPlayer* Human() const { return _humanPlayer.get(); }
  int CurrentSeatForDealButton() const { return _currentSeatForDealButton; }
  // The hands dealt since the table opened, the one in play included.
  int HandNumber() const { return _handNumber; }
  TableStreet Street() const { return _street; }

  // What a Steady or Sharp bot sees of the hand on its turn.
  DecisionView ViewFor(const IPlayer& bot) const override;

  // The human's controls.
  void EnableBetControls() { EnableBetControls(true); }
  void EnableBetControls(bool enable) override;
  void HumanPlayerCheck();
  void HumanPlayerCall();
  void HumanPlayerFold();
  void OnRaiseButtonClicked();
  void OnAllInAmountClicked();
  void OnFullPotAmountClicked();
  void OnHalfPotAmountClicked();
  void OnDecreaseBlindAmountClicked();
  void OnIncreaseBlindAmountClicked();
  void OnOkRaiseClicked();
  void OnCancelRaiseClicked();
  void OnHandRankingsClicked();
  void OnBackClicked();
  void OnLeaveHandClicked();
  void OnStayClicked();
  bool HandRankingsShown() const { return _handRankingsShown; }
  Engine::Money AmountToRaise() const { return _raisePanel ? _raisePanel->Amount() : Engine::Money(0); }

  // Showdown and payout.
  std::string GetLocalizedHandRank(PokerHandRank handRank) const;
  Engine::WorldText& GetWalletText(const IPlayer& player) const;

  // Card peeking.
  bool HumanPlayerHasEnoughMoneyToSeeCard(bool communityCard) override;
  std::string HumanPlayerPaysToSeeCard(bool communityCard) override;
  bool HasCommunityCardBeenDealed(int communityCardIndex) override;
  void MoveCommunityCard(int communityCardIndex) override;
  void GenerateFloatingMessage(Engine::Vector3 position, std::string message) override;

  // Chips that left the table with bots, came with new bots, or were paid for peeks.
  struct ChipFlows {
    Engine::Money broughtByBots, takenByBots, paidForPeeks;
  };
  ChipFlows Flows() const;

  // The wallet shown on the human's seat and the raise panel's limits follow a change of the human's chips
  // (a peek paid during the turn, chips taken while out of them).
  void OnHumanWalletChanged();
  // The hand in play as it is kept on disk.
  const HandKeeper& Keeper() const { return _keeper; }
  // A hand the human plays in is under way: leaving it leaves the human's bets in the pot.
  bool HumanIsInAHand() const;
  // The human is in the hand, has not folded and has chips in its bets or pots: back asks first.
  bool HumanHasChipsAtStake() const;

 private:
  // The chain of a hand.
  Engine::Routine SitHumanPlayerInMainSeat();
  Engine::Routine SitRandomBotPlayer();
  Engine::Routine PositionDealButtonInRandomSeat();
  Engine::Routine CleanUpPreviousGame();
  Engine::Routine WaitUntilTheWalletIsSaved();
  Engine::Routine RemoveAndAddPlayers();
  Engine::Routine ShuffleCards();
  Engine::Routine MoveDealButton();
  Engine::Routine GetBlindBets();
  Engine::Routine DealCardsToPlayers();
  // What follows a betting round, as the hand says: the next street, the showdown or the win.
  void ShowNextStreet();
  Engine::Routine DealStreet();
  void CleanUpTable();
  void ShowBotStyles();
  void LocalizeScene();
  // The hand as it starts: the seated players, the button, the blinds and the deck as it lies after the shuffle.
  HandStart StartOfHand() const;
  // Every player in the hand holds the chips and state the hand gives its seat.
  void FollowHand();
  // The hand's next step done; returns its events.
  std::vector<HandEvent> Advance();
  void PostBlind(const std::string& label, HandHistory::Move move);
  // The seats the turn walked past all in, and whose turn it is.
  void ShowTurnEvents(const std::vector<HandEvent>& events);
  void DealCommunityCard(int index, bool cheated);
  void DealCommunityCardAnimation(int index);
  void RecordBoard(int dealtIndex);
  void RecordShownHands();
  int SeatIndexOf(const IPlayer& player) const;
  SeatRing Ring() const { return SeatRing(seats); }
  // The players of the table by seat, as the pots name them.
  std::array<IPlayer*, SEAT_COUNT> SeatedPlayers() const;

  // Roster and blinds.
  float WaitTimeToSitPlayer() const;
  Engine::Money NewBotWallet() const { return _halfBlindAmount * Engine::Money(WALLET_MULTIPLIER); }

  // The betting loop: the hand says whose turn it is, the table shows each turn.
  Engine::Routine PlayBettingRound();
  Engine::Routine FinishHumanPlayerTurn();
  Engine::Routine PlayerBeginTurnAnimation();
  Engine::Routine PlayerEndTurnAnimation();
  // The seat to act decides: a computer player at once, the human later through the controls.
  PlayAction AskCurrentPlayer();
  // The decision a player made on its own chips (a computer player's), as the hand takes it.
  HoldemHand::Decision DecisionOf(const HandSeat& before, const IPlayer& after, PlayAction action) const;
  // The decision goes to the hand; the table shows the action, and what the turn passed afterwards.
  void TakeAction(const HoldemHand::Decision& decision);
  void EndHumanTurn(const HoldemHand::Decision& decision);
  void LeaveTable();

  // A hand cut short, taken up again: the table deals it anew from its start at a speed the
  // eye does not follow, the players' decisions as they were, up to where it was cut.
  void TakeUpKeptHand();
  int NextBotSeat();
  Engine::Money NextBotWallet(int seat) const;
  // After each step the keeper keeps: the end of a replay once it reaches the cut.
  void AfterKept();
  // The cards peeked at before the hand was cut, face up again once they are on the table.
  void ShowKeptPeeks();
  // Card peeking: which card a peek turned up, for the kept hand.
  std::optional<KeptHand::HoleCard> NewlyPeekedHoleCard() const;

  // Showdown and payout. The chips of a round's bets go into the pots the moment the
  // round ends; what the players see of it follows, as flying amounts and labels.
  struct BetShown {
    IPlayer* player;
    std::string amount;
  };
  struct CollectedBets {
    std::vector<BetShown> bets;  // what flies from each wallet label to the pot
    std::string potAmount;       // the pot label once they have arrived
  };
  // A hand that everybody else folded: paid when the last fold leaves one player in, shown afterwards.
  struct UncontestedWin {
    Seat* seat;
    IPlayer* winner;
    Engine::Money amount;
    CollectedBets lastBets;
  };
  // The round's bets as they fly, read before the hand takes them.
  CollectedBets BetsToCollect() const;
  Engine::Routine CleanUpPreviousBettingRound(CollectedBets collected);
  Engine::Routine TakeBetsFromPlayers(CollectedBets collected);
  void PayUncontestedWin(int winnerSeat, const Engine::Money& amount, CollectedBets lastBets);
  // The showdown: every pot judged and paid at once (the hand's step), then shown pot by pot.
  std::vector<HandEvent> PayShowdown();
  Engine::Routine DoWinner();
  Engine::Routine DoShowdown(CollectedBets lastBets);
  MoveTowardsMoneyText& GenerateMovingBet(Engine::WorldText& source, Engine::WorldText& destination,
                                          const std::string& moneyToMove, std::optional<std::string> finalAmount);
  // Credited winnings stay off the winner's wallet label until their amount flies there.
  void HoldBackFromWalletLabel(const IPlayer& winner, const Engine::Money& amount);
  std::string ShownWalletText(const IPlayer& player) const;
  // An amount won flies from the pot to the winner's wallet label, which then shows the wallet.
  void GenerateMovingWinnings(const IPlayer& winner, const Engine::Money& amount);
  void FlipPlayerCards(const IPlayer& player);
  // Each pot's result: its banner, and its winning cards standing out for a moment.
  void ShowPotResult(const IPot& pot, std::size_t potIndex);
  void HighlightWinningCards(const IPot& pot);
  Engine::Routine EndHighlight(int highlight);
  void ClearHighlight();
  std::optional<std::string> NameOf(const IPlayer& player) const;
  void ClearResults();
  void EnableNextRound();
  Engine::Routine AutoDealNextHand(int handNumber);

  // The hand-rankings view.
  void EnableHandRankingsDisplay(bool enable);

  // Sounds.
  bool CanPlaySound() const;
  void Play(const Engine::AudioClipPtr& clip);
  void PlayActionSound(PlayAction action);

  std::optional<HoldemHand> _hand;
  // What the last action's walk on passed, shown once its turn's animation is over.
  std::vector<HandEvent> _eventsAfterTurn;
  // The seat whose turn the table shows.
  int _shownTurn = 0;
  int _handsDealt = 0;
  int _currentSeatForDealButton = 0;
  int _handNumber = 0;
  WinningCardsHighlight _highlight;
  int _highlightsShown = 0;
  TableStreet _street = TableStreet::None;
  Engine::Money _halfBlindAmount;
  std::array<Card*, MAX_COMMUNITY_CARDS> _actualCommunityCards{};
  // The hidden board of the hand in play, from the end of its deal to the end of the hand.
  bool _boardIsLive = false;
  std::shared_ptr<IPlayer> _humanPlayer;
  // The shared opening of every hand; made once the layout's deck and factory are known.
  std::optional<HandOpening> _opening;
  std::vector<int> _availableSeats;
  Engine::AudioSource* _audioSource = nullptr;
  std::optional<ButtonWithCaption> nextRoundButtonWithCaption, checkButtonWithCaption, callButtonWithCaption,
      foldButtonWithCaption, raiseButtonWithCaption;
  std::optional<RaisePanel> _raisePanel;
  std::optional<LeaveQuestion> _leaveQuestion;
  PeekPayments _peeks;
  // The hand in play, kept on disk with every step so that a game cut short takes it up again.
  HandKeeper _keeper{MAIN_SEAT_2};
  bool _resuming = false;
  bool _tellingRefund = false;
  // The board's place a peek is putting its card on, until the peek is paid.
  std::optional<int> _placePeeked;
  bool _handRankingsShown = false;
  TableStatistics _statistics{};
  std::optional<UncontestedWin> _uncontestedWin;
  // Per winner, the chips already in its wallet whose amount has not yet set off to its label.
  std::map<const IPlayer*, Engine::Money> _winningsNotYetShown;
  // Winnings still on their way to the human's wallet label: a peek paid meanwhile
  // changes the wallet they will show when they arrive.
  std::vector<Engine::Ref<MoveTowardsMoneyText>> _winningsFlyingToHuman;
};

}  // namespace Brimvale

// The results of a showdown on the table: each pot's banner in turn, newest first,
// and the winning cards standing out for a moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/UIText.h"
#include "pots/IWinner.h"
#include "ranking/PokerHandRanker.h"
#include "table/ResultBanner.h"
#include "table/SidePotHandFixture.h"

namespace Brimvale::Testing {
namespace {

class ShowdownResultTest : public SidePotHandFixture {
 protected:
  std::vector<std::string> Banner() const {
    return _app.app.CurrentScene()->FindObjectOfType<ResultBanner>()->ShownLines();
  }
  // Every card now on the board or in a seat.
  std::vector<Card*> CardsInPlay() const {
    std::vector<Card*> cards;
    CommunityCards& board = *Dealer().communityCards;
    for (ICard* card : {board.FirstFlop(), board.SecondFlop(), board.ThirdFlop(), board.Turn(), board.River()})
      if (auto* onTable = dynamic_cast<Card*>(card)) cards.push_back(onTable);
    for (int seat = 0; seat < HoldemPokerDealer::SEAT_COUNT; ++seat)
      for (ICard* card : {Dealer().GetSeat(seat).FirstCard(), Dealer().GetSeat(seat).SecondCard()})
        if (auto* hole = dynamic_cast<Card*>(card)) cards.push_back(hole);
    return cards;
  }
  // The side-pot hand, the human checking or calling to the showdown.
  void PlaySidePotHandToTheShowdown() {
    HoldemPokerDealer& dealer = OpenSidePotHand();
    for (;;) {
      ASSERT_TRUE(RunUntil([&] { return IsEnabled(dealer.foldButton) || dealer.Street() == TableStreet::Showdown; }));
      if (dealer.Street() == TableStreet::Showdown) return;
      Press(IsEnabled(dealer.checkButton) ? dealer.checkButton : dealer.callButton);
    }
  }
};

// However many share a pot, on either screen shape, every winner's line is on the banner.
TEST_F(ShowdownResultTest, ASplitBetweenFiveLeavesNoWinnerOffTheBanner) {
  OpenSidePotHand();
  ResultBanner& banner = *_app.app.CurrentScene()->FindObjectOfType<ResultBanner>();
  const std::vector<std::string> names{"Top-left player", "Left player", "You", "Right player", "Top-right player"};
  std::vector<std::string> lines{"Main pot $1,000,000,000, split"};
  for (const std::string& name : names)
    lines.push_back(name + " wins $200,000,000 with Three of a Kind, Nines, Queen kicker");
  for (Engine::Vector2 screen : {Engine::Vector2{1280, 720}, Engine::Vector2{720, 1600}}) {
    Engine::Screen::SetSize(screen);
    banner.Show(lines);
    _app.app.RunFrames(1);
    std::string shown;
    for (Engine::UIText* row : banner.rowTexts)
      if (row->gameObject().ActiveInHierarchy()) shown += row->text + " ";
    for (const std::string& name : names)
      EXPECT_NE(shown.find(name + " wins"), std::string::npos) << name << " in " << shown;
    std::size_t kickers = 0;
    for (std::size_t at = shown.find("kicker"); at != std::string::npos; at = shown.find("kicker", at + 1)) ++kickers;
    EXPECT_EQ(kickers, names.size()) << "each winner's hand, to its last word";
  }
  Engine::Screen::SetSize(Engine::Screen::DEFAULT_SIZE);
}

TEST_F(ShowdownResultTest, EachPaidPotGetsItsBannerInTurnFromTheNewest) {
  PlaySidePotHandToTheShowdown();
  EXPECT_TRUE(Banner().empty()) << "nothing is told before the first pot is shown";
  std::vector<std::vector<std::string>> banners;
  while (!IsEnabled(Dealer().nextRoundButton)) {
    _app.app.Frame(STEP);
    if (!Banner().empty() && (banners.empty() || banners.back() != Banner())) banners.push_back(Banner());
  }
  const auto& pots = Dealer().potManager.Pots();
  ASSERT_EQ(pots.size(), 3u);
  ASSERT_EQ(banners.size(), 3u);
  const char* titles[] = {"Side pot 2: ", "Side pot 1: ", "Main pot "};
  for (std::size_t shown = 0; shown < 3; ++shown) {
    const IPot& pot = *pots[2 - shown];
    SCOPED_TRACE(titles[shown]);
    EXPECT_EQ(banners[shown][0].rfind(titles[shown], 0), 0u) << banners[shown][0];
    EXPECT_EQ(banners[shown].size(), 1 + pot.Winners().size()) << "a line per winner";
    for (std::size_t w = 0; w < pot.Winners().size(); ++w)
      EXPECT_NE(banners[shown][1 + w].find(pot.Winners()[w]->AmountText()), std::string::npos) << banners[shown][1 + w];
  }

  Press(Dealer().nextRoundButton);
  Run(0.1);
  EXPECT_TRUE(Banner().empty()) << "the next hand clears the last result";
}

TEST_F(ShowdownResultTest, TheWinningFiveStandOutUntilTheShowdownEndsAndEveryCardGoesBack) {
  PlaySidePotHandToTheShowdown();
  // The pots are judged as the showdown begins; the main pot is shown last.
  ASSERT_TRUE(RunUntil([&] { return !Dealer().potManager.Pots()[0]->Winners().empty(); }));
  ASSERT_EQ(Dealer().potManager.Pots()[0]->Winners().size(), 1u);
  const PokerHandRanker& hand = Dealer().potManager.Pots()[0]->Winners()[0]->WinningHand();
  // The hand judges its own cards: the table's cards are matched by rank and suit.
  std::set<std::pair<Suit, Rank>> winning;
  for (const ICard* card : {&hand.Card1(), &hand.Card2(), &hand.Card3(), &hand.Card4(), &hand.Card5()})
    winning.insert({card->Suit(), card->Rank()});
  const auto standsOut = [&] {
    const auto cards = CardsInPlay();
    return std::all_of(cards.begin(), cards.end(),
                       [&](Card* card) { return card->IsDimmed() != winning.contains(card->SuitAndRank()); });
  };
  std::vector<Engine::Vector3> raised;
  ASSERT_TRUE(RunUntil(standsOut)) << "the main pot's five winning cards, and only they, are undimmed";
  for (Card* card : CardsInPlay())
    if (winning.contains(card->SuitAndRank())) raised.push_back(card->transform().Position());
  ASSERT_EQ(raised.size(), 5u);

  ASSERT_TRUE(RunUntilHandEnds());
  CommunityCards& board = *Dealer().communityCards;
  for (ICard* card : {board.FirstFlop(), board.SecondFlop(), board.ThirdFlop(), board.Turn(), board.River()})
    EXPECT_FALSE(LooksDimmed(card)) << card->DisplayValue();
  EXPECT_TRUE(LooksDimmed(Dealer().GetSeat(1).FirstCard())) << "the folded seat stays dimmed";
  std::vector<Engine::Vector3> back;
  for (Card* card : CardsInPlay())
    if (winning.contains(card->SuitAndRank()))
      back.push_back(card->transform().Position() + Engine::Vector3{0, 0, WinningCardsHighlight::RAISE});
  EXPECT_EQ(back, raised) << "the raised cards are back in their places";
}

}  // namespace
}  // namespace Brimvale::Testing

#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Random.h"
#include "engine/money/Money.h"

namespace Engine {
class Application;
class Scene;
class UIButton;
}  // namespace Engine

namespace Brimvale {

class HoldemPokerDealer;

// Plays the real table screen in virtual time: the human acts through the
// screen's own buttons with random legal choices and taps random hidden cards
// to peek, and after every step the chips on the table are counted.
class TableSimulation {
 public:
  struct Summary {
    long long handsPlayed = 0, showdowns = 0, handsWithSidePots = 0, peeksPaid = 0, humanActions = 0, refills = 0;
    Engine::Money chipsAccounted;
  };

  TableSimulation(Engine::Application& app, std::uint64_t seed);
  // Once the table keeps its first hand, says on out whether it is the hand a run cut short left
  // kept (its text, empty for none) or a new one.
  void TellFirstHandKept(std::string cut, std::ostream& out);
  // Plays until the given number of hands has ended; returns what broke, if anything.
  std::optional<std::string> Play(long long hands);
  const Summary& Result() const { return _summary; }

 private:
  HoldemPokerDealer& Dealer() const;
  float NextStep() const;
  void ActForHuman();
  void RaiseThroughPanel();
  void MaybePeek();
  std::optional<std::string> CheckChips() const;
  void CountHandEnd();
  void TellIfFirstHandKept();
  void WaitForTheDisk() const;
  void RefillBrokeHuman();
  bool Press(Engine::UIButton* button);

  Engine::Application& _app;
  Engine::SeededRandom _choices;
  Summary _summary;
  Engine::Money _startingChips;
  std::optional<std::string> _cut;
  std::ostream* _tell = nullptr;
  Engine::Money _peekSpendingSeen;
  // The table's dealer, found once for the screen it stands on: searching the scene
  // several times a step took a tenth of the simulation's time.
  mutable const Engine::Scene* _dealerScene = nullptr;
  mutable HoldemPokerDealer* _dealer = nullptr;
};

}  // namespace Brimvale

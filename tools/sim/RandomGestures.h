#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class Scene;
class SeededRandom;
}  // namespace Engine

namespace Brimvale {

// A player's mouse and one finger, used at random on the open screen: a mouse
// click, a touch held for a few frames, or a finger dragged from one point to
// another. Points aim at the screen's controls, at its touchable table objects
// or anywhere at all. It learns which controls lead off a screen, and on most
// of its visits it stays a while before it takes one again, so that hands get
// played at the table.
class RandomGestures {
 public:
  struct Counts {
    long long taps = 0, touches = 0, drags = 0, inFirstFrames = 0;
  };

  explicit RandomGestures(Engine::SeededRandom& choices) : _choices(choices) {}

  // Injects the input of the frame about to run and says what it is (empty for
  // none). A screen's first frame gets a new gesture more often.
  std::string Next(const Engine::Scene& open, bool firstFrame);
  // After the frame: whether it left the screen.
  void Learn(bool screenChanged);
  const Counts& Result() const { return _counts; }

 private:
  // A finger on the glass: it ends at `to` after `frames` frames.
  struct Finger {
    Engine::Vector2 from, to;
    int frame = 0, frames = 1;
  };

  std::string Begin(const Engine::Scene& open);
  std::string MoveFinger(const Engine::Scene& open);
  Engine::Vector2 PickPoint(const Engine::Scene& open);
  Engine::Vector2 PickAnyPoint(const Engine::Scene& open);
  bool IsKnownExit(const Engine::Scene& open, Engine::Vector2 point) const;
  std::optional<Engine::Vector2> PickControl(const Engine::Scene& open);
  std::optional<Engine::Vector2> PickTableObject(const Engine::Scene& open);

  Engine::SeededRandom& _choices;
  std::optional<Finger> _finger;
  Counts _counts;
  std::map<std::string, int> _exits;  // "Lobby/PlayButton" (screen and element): how sure it leaves
  std::string _releasedOver;          // the element under this frame's release, if any
  int _patience = 0;                  // frames left in which known exits are left alone
};

}  // namespace Brimvale

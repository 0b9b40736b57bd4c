#include "RandomGestures.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIElement.h"

namespace Brimvale {

using Engine::Vector2;

namespace {

// One frame in four starts a gesture, one first frame in two.
constexpr int FRAMES_PER_GESTURE = 4, FIRST_FRAMES_PER_GESTURE = 2;
constexpr int LONGEST_GESTURE_FRAMES = 8;
// Two visits in three are stays of 1000 to 6000 frames, in which a point over a
// known exit is drawn again, up to eight times, but kept one time in 32.
constexpr int STAYS_IN = 3, SHORTEST_STAY_FRAMES = 1000, LONGEST_STAY_FRAMES = 6000;
constexpr int TRIES_TO_MISS_AN_EXIT = 8, EXITS_KEPT_ONE_IN = 32, MOST_EXIT_SCORE = 4;

template <typename Control>
void CollectControls(const Engine::Scene& open, bool interactableOnly,
                     std::vector<const Engine::UIElement*>& elements) {
  for (const Control* control : open.FindObjectsOfType<Control>())
    if (const auto* element = control->gameObject().template GetComponent<Engine::UIElement>();
        element && control->IsActiveAndEnabled() && (control->interactable || !interactableOnly))
      elements.push_back(element);
}

std::string Under(const Engine::Scene& open, Vector2 point) {
  const Engine::UIElement* under = Engine::EventSystem::Raycast(open, point);
  return under ? under->gameObject().Name() : std::string();
}

// "Lobby/PlayButton": the screen and the element under the point, or empty over nothing.
std::string ExitKey(const Engine::Scene& open, Vector2 point) {
  const std::string under = Under(open, point);
  return under.empty() ? under : open.Name() + "/" + under;
}

std::string Where(const Engine::Scene& open, Vector2 point) {
  const std::string under = Under(open, point);
  return fmt::format("({:.0f}, {:.0f}){}", point.x, point.y, under.empty() ? under : " over " + under);
}

}  // namespace

std::string RandomGestures::Next(const Engine::Scene& open, bool firstFrame) {
  _releasedOver.clear();
  if (firstFrame) {
    _patience = _choices.Range(0, STAYS_IN) != 0 ? _choices.Range(SHORTEST_STAY_FRAMES, LONGEST_STAY_FRAMES + 1) : 0;
  } else if (_patience > 0) {
    --_patience;
  }
  if (_finger) return MoveFinger(open);
  if (_choices.Range(0, firstFrame ? FIRST_FRAMES_PER_GESTURE : FRAMES_PER_GESTURE) != 0) return {};
  if (firstFrame) ++_counts.inFirstFrames;
  return Begin(open);
}

std::string RandomGestures::Begin(const Engine::Scene& open) {
  const Vector2 point = PickPoint(open);
  const int kind = _choices.Range(0, 4);
  if (kind < 2) {
    ++_counts.taps;
    Engine::Input::InjectTap(point);
    _releasedOver = ExitKey(open, point);
    return "a click at " + Where(open, point);
  }
  const bool drag = kind == 3;
  _finger = Finger{point, drag ? PickPoint(open) : point, 0, _choices.Range(1, LONGEST_GESTURE_FRAMES + 1)};
  ++(drag ? _counts.drags : _counts.touches);
  Engine::Input::InjectTouch({0, point, Engine::TouchPhase::Began});
  return (drag ? "a drag from " : "a touch at ") + Where(open, point);
}

// A press that leaves counts more than one that stays: the table's Back also
// closes the rankings view, and leaves on the next press.
void RandomGestures::Learn(bool screenChanged) {
  if (_releasedOver.empty()) return;
  int& score = _exits[_releasedOver];
  score = screenChanged ? std::min(score + 2, MOST_EXIT_SCORE) : std::max(score - 1, 0);
}

std::string RandomGestures::MoveFinger(const Engine::Scene& open) {
  Finger& finger = *_finger;
  ++finger.frame;
  if (finger.frame >= finger.frames) {
    const Vector2 end = finger.to;
    // A drag's release clicks nothing, so it teaches nothing.
    if (finger.from == finger.to) _releasedOver = ExitKey(open, end);
    _finger.reset();
    Engine::Input::InjectTouch({0, end, Engine::TouchPhase::Ended});
    return fmt::format("a finger lifted at ({:.0f}, {:.0f})", end.x, end.y);
  }
  const float along = static_cast<float>(finger.frame) / static_cast<float>(finger.frames);
  const Vector2 at{finger.from.x + (finger.to.x - finger.from.x) * along,
                   finger.from.y + (finger.to.y - finger.from.y) * along};
  const bool still = finger.from == finger.to;
  Engine::Input::InjectTouch({0, at, still ? Engine::TouchPhase::Stationary : Engine::TouchPhase::Moved});
  return fmt::format("a finger {} ({:.0f}, {:.0f})", still ? "held at" : "moved to", at.x, at.y);
}

// While the monkey stays, a point over a control known to leave the screen is
// mostly drawn again; now and then it is kept, to learn whether it still leaves.
Vector2 RandomGestures::PickPoint(const Engine::Scene& open) {
  Vector2 point = PickAnyPoint(open);
  for (int i = 1; _patience > 0 && i < TRIES_TO_MISS_AN_EXIT && IsKnownExit(open, point) &&
                  _choices.Range(0, EXITS_KEPT_ONE_IN) != 0;
       ++i)
    point = PickAnyPoint(open);
  return point;
}

bool RandomGestures::IsKnownExit(const Engine::Scene& open, Vector2 point) const {
  const auto found = _exits.find(ExitKey(open, point));
  return found != _exits.end() && found->second > 0;
}

// Half the points aim at a control, a fifth at a table object, the rest anywhere.
Vector2 RandomGestures::PickAnyPoint(const Engine::Scene& open) {
  const int aim = _choices.Range(0, 10);
  std::optional<Vector2> point;
  if (aim < 5) {
    point = PickControl(open);
  } else if (aim < 7) {
    point = PickTableObject(open);
  }
  if (point) return *point;
  return {_choices.Range(0.f, Engine::Camera::SCREEN_WIDTH), _choices.Range(0.f, Engine::Camera::SCREEN_HEIGHT)};
}

// Any point of a button or toggle of the open screen: mostly one that takes taps, now and then any.
std::optional<Vector2> RandomGestures::PickControl(const Engine::Scene& open) {
  std::vector<const Engine::UIElement*> elements;
  for (const bool interactableOnly : {_choices.Range(0, 4) != 0, false}) {
    CollectControls<Engine::UIButton>(open, interactableOnly, elements);
    CollectControls<Engine::UIToggle>(open, interactableOnly, elements);
    if (!elements.empty()) break;
  }
  if (elements.empty()) return std::nullopt;
  const Engine::Rect rect =
      elements[static_cast<std::size_t>(_choices.Range(0, static_cast<int>(elements.size())))]->ScreenRect();
  return Vector2{rect.x + _choices.Range(0.f, rect.width), rect.y + _choices.Range(0.f, rect.height)};
}

// The middle of a card, a community card place or another touchable object, as the main view shows it.
std::optional<Vector2> RandomGestures::PickTableObject(const Engine::Scene& open) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return std::nullopt;
  std::vector<const Engine::BoxCollider*> shapes;
  for (const Engine::BoxCollider* shape : open.FindObjectsOfType<Engine::BoxCollider>())
    if (shape->IsActiveAndEnabled()) shapes.push_back(shape);
  if (shapes.empty()) return std::nullopt;
  const auto* shape = shapes[static_cast<std::size_t>(_choices.Range(0, static_cast<int>(shapes.size())))];
  return camera->WorldToScreenPoint(shape->transform().Position());
}

}  // namespace Brimvale

#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <optional>

namespace Engine {

namespace {
bool FromTouch(Uint32 which) { return which == SDL_TOUCH_MOUSEID; }
bool IsEnd(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// The game's key for an SDL key, if it answers to it; the keypad's keys count as the main ones.
std::optional<Key> GameKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_c: return Key::C;
    case SDLK_f: return Key::F;
    case SDLK_r: return Key::R;
    case SDLK_a: return Key::A;
    case SDLK_h: return Key::H;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return Key::Minus;
    default: return std::nullopt;
  }
}
}  // namespace

void SdlInput::Queue(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && !FromTouch(event.button.which)) _queued.push_back(event);
      break;
    case SDL_MOUSEMOTION:
      if (!FromTouch(event.motion.which)) _queued.push_back(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: _queued.push_back(event); break;
    case SDL_KEYDOWN:
      if (!event.key.repeat && GameKey(event.key.keysym.sym)) _queued.push_back(event);
      break;
    default: break;
  }
}

SdlInput::Finger* SdlInput::Find(SDL_FingerID id) {
  auto found = std::find_if(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.id == id; });
  return found == _fingers.end() ? nullptr : &*found;
}

InputState SdlInput::NextFrame(const Letterbox& letterbox) {
  // Fingers lifted last frame are gone; the others rest until they move.
  std::erase_if(_fingers, [](const Finger& f) { return IsEnd(f.touch.phase); });
  for (Finger& finger : _fingers) finger.touch.phase = TouchPhase::Stationary;

  InputState frame;
  while (!_queued.empty() && Apply(_queued.front(), letterbox, frame)) _queued.pop_front();

  frame.touchSupported = _touchSeen;
  for (const Finger& finger : _fingers) frame.touches.push_back(finger.touch);
  frame.mouseHeld = _mouseHeld;
  frame.mousePosition = _mousePosition;
  return frame;
}

bool SdlInput::Apply(const SDL_Event& event, const Letterbox& letterbox, InputState& frame) {
  switch (event.type) {
    case SDL_KEYDOWN:
      // A second press of the same key waits for the next frame, so that each one is seen.
      if (Key key = *GameKey(event.key.keysym.sym);
          std::ranges::find(frame.keysPressed, key) == frame.keysPressed.end()) {
        frame.keysPressed.push_back(key);
        return true;
      }
      return false;
    case SDL_MOUSEBUTTONDOWN:
      if (frame.mouseDown || frame.mouseUp) return false;
      frame.mouseDown = true;
      _mouseHeld = true;
      _mousePosition =
          letterbox.WindowToLogical({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      return true;
    case SDL_MOUSEBUTTONUP:
      if (frame.mouseUp) return false;
      frame.mouseUp = true;
      _mouseHeld = false;
      _mousePosition =
          letterbox.WindowToLogical({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      return true;
    case SDL_MOUSEMOTION:
      // Keep the point of this frame's press or release where it happened.
      if (frame.mouseDown || frame.mouseUp) return false;
      _mousePosition =
          letterbox.WindowToLogical({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      return true;
    default: break;
  }

  _touchSeen = true;
  Vector2 position = letterbox.NormalizedToLogical({event.tfinger.x, event.tfinger.y});
  Finger* finger = Find(event.tfinger.fingerId);
  switch (event.type) {
    case SDL_FINGERDOWN:
      // A repeated press of a held finger is dropped; one lifted this frame presses again next frame.
      if (finger) return !IsEnd(finger->touch.phase);
      _fingers.push_back({event.tfinger.fingerId, Touch{_nextFingerId++, position, TouchPhase::Began}});
      return true;
    case SDL_FINGERMOTION:
      if (!finger) return true;
      if (finger->touch.phase == TouchPhase::Began || IsEnd(finger->touch.phase)) return false;
      finger->touch.phase = TouchPhase::Moved;
      finger->touch.position = position;
      return true;
    case SDL_FINGERUP:
      if (!finger) return true;
      if (finger->touch.phase == TouchPhase::Began || IsEnd(finger->touch.phase)) return false;
      finger->touch.phase = TouchPhase::Ended;
      finger->touch.position = position;
      return true;
    default: return true;
  }
}

}  // namespace Engine

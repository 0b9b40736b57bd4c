#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <optional>

namespace Engine {

namespace {
bool FromTouch(Uint32 which) { return which == SDL_TOUCH_MOUSEID; }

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

InputState SdlInput::NextFrame(const Letterbox& letterbox) {
  _pointers.BeginFrame();
  while (!_queued.empty() && Apply(_queued.front(), letterbox)) _queued.pop_front();
  return _pointers.EndFrame();
}

bool SdlInput::Apply(const SDL_Event& event, const Letterbox& letterbox) {
  auto inWindow = [&](int x, int y) {
    return letterbox.WindowToLogical({static_cast<float>(x), static_cast<float>(y)});
  };
  auto onScreen = [&] { return letterbox.NormalizedToLogical({event.tfinger.x, event.tfinger.y}); };
  switch (event.type) {
    case SDL_KEYDOWN: return _pointers.KeyPressed(*GameKey(event.key.keysym.sym));
    case SDL_MOUSEBUTTONDOWN: return _pointers.MouseDown(inWindow(event.button.x, event.button.y));
    case SDL_MOUSEBUTTONUP: return _pointers.MouseUp(inWindow(event.button.x, event.button.y));
    case SDL_MOUSEMOTION: return _pointers.MouseMove(inWindow(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN: return _pointers.FingerDown(event.tfinger.fingerId, onScreen());
    case SDL_FINGERMOTION: return _pointers.FingerMove(event.tfinger.fingerId, onScreen());
    case SDL_FINGERUP: return _pointers.FingerUp(event.tfinger.fingerId, onScreen());
    default: return true;
  }
}

}  // namespace Engine

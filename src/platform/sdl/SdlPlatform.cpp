#include "platform/sdl/SdlPlatform.h"

#include <cmath>

#include "platform/sdl/SdlImage.h"
#include "platform/sdl/VisibleDisplay.h"

namespace Engine {

namespace {
constexpr const char* TITLE = "Brimvale Hold'em";

// Set before SDL starts: touches are read as touches only, never as a mouse, and the window goes
// only to a display someone can see.
Uint32 Subsystems() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  VisibleDisplay::ChooseBeforeStart();
  return SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}
}  // namespace

SdlPlatform::SdlPlatform(const Settings& settings)
    : _libraries(Subsystems()),
      _window(TITLE, settings.windowWidth, settings.windowHeight),
      _renderer(_window.Renderer(), _window.PixelFormat(), settings.fontFolder) {}

SpritePtr SdlPlatform::LoadSprite(const std::filesystem::path& file, const std::string& name) {
  return SdlImage::Load(file, name);
}

AudioClipPtr SdlPlatform::LoadClip(const std::filesystem::path& file, const std::string& name) {
  return _audio.Load(file, name);
}

void SdlPlatform::PlayClip(const AudioClip& clip, float volume) { _audio.Play(clip, volume); }

bool SdlPlatform::HandleWindowEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return false;
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != _window.Id()) return true;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE: return false;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED: _redraw = true; break;
    default: break;
  }
  return true;
}

bool SdlPlatform::PollInput(InputState& state) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (!HandleWindowEvent(event)) _quit = true;
    _input.Queue(event);
  }
  _renderer.RefreshLetterbox();
  if (_redraw && _firstPresent) {
    _renderer.ForgetDrawn();
    Render(_shown);
  }
  _redraw = false;
  state = _input.NextFrame(_renderer.CurrentLetterbox());
  return !_quit;
}

void SdlPlatform::WaitForInput(double timeoutSeconds) {
  // Input still queued from an earlier frame is due at once.
  if (_input.Queued() > 0) return;
  int milliseconds = static_cast<int>(std::ceil(timeoutSeconds * 1000));
  if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

void SdlPlatform::Render(const DrawList& list) {
  _renderer.Draw(list);
  _window.Present(_renderer.Changed());
  if (!_firstPresent) {
    _firstPresent = Clock::now();
    _audio.Start();  // only now: the first frame never waits for the sound device
  }
  if (&list != &_shown) _shown = list;
}

Vector2 SdlPlatform::MeasureText(const std::string& text, float size, bool bold) {
  return _renderer.MeasureText(text, size, bold);
}

}  // namespace Engine

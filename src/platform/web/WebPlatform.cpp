#include "platform/web/WebPlatform.h"

#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/WallClock.h"
#include "platform/web/BrowserServices.h"

namespace Engine {

namespace {

// A resource's path below the root, as the page keys its decoded files ("Textures/UI/Button.png").
std::string SitePath(const std::filesystem::path& file) {
  return file.lexically_relative(Resources::Root()).generic_string();
}

struct WebSound final : BackendData {
  explicit WebSound(int id) : id(id) {}
  int id;
};

std::int64_t BrowserLocalTicks() {
  const auto milliseconds = static_cast<std::int64_t>(std::floor(brimvale_local_milliseconds()));
  return WallClock::UNIX_EPOCH_TICKS + milliseconds * (WallClock::TICKS_PER_SECOND / 1000);
}

std::int64_t BrowserTickCount() { return static_cast<std::int64_t>(brimvale_now_milliseconds()); }

}  // namespace

WebPlatform::WebPlatform() {
  WallClock::UseSource(BrowserLocalTicks);
  TickCount::UseSource(BrowserTickCount);
  // The first screen is laid out for the canvas's shape and the device it is on.
  _renderer.RefreshLetterbox();
}

WebPlatform::~WebPlatform() {
  WallClock::UseSource({});
  TickCount::UseSource(nullptr);
}

SpritePtr WebPlatform::LoadSprite(const std::filesystem::path& file, const std::string& name) {
  int size[2] = {0, 0};
  int texture = brimvale_image(SitePath(file).c_str(), size);
  if (texture == 0) return nullptr;
  return std::make_shared<Sprite>(Sprite{name, size[0], size[1], std::make_shared<WebImage>(texture)});
}

AudioClipPtr WebPlatform::LoadClip(const std::filesystem::path& file, const std::string& name) {
  float seconds = 0;
  int id = brimvale_sound(SitePath(file).c_str(), &seconds);
  if (id == 0) return nullptr;
  return std::make_shared<AudioClip>(AudioClip{name, seconds, std::make_shared<WebSound>(id)});
}

void WebPlatform::PlayClip(const AudioClip& clip, float volume) {
  if (auto* sound = dynamic_cast<const WebSound*>(clip.data.get())) brimvale_play_clip(sound->id, volume);
}

bool WebPlatform::CanVibrate() const { return brimvale_can_vibrate() != 0; }

void WebPlatform::Vibrate(int milliseconds) { brimvale_vibrate(milliseconds); }

bool WebPlatform::PollInput(InputState& state) {
  state = _input.NextFrame(_renderer.RefreshLetterbox());
  return true;
}

void WebPlatform::Render(const DrawList& list) {
  // Undrawn, the screen still takes the canvas's shape, so the frame's geometry is the drawn one's.
  if (_drawing)
    _renderer.Draw(list);
  else
    _renderer.RefreshLetterbox();
  _shown = list;
  _redraw = false;
}

void WebPlatform::SetDrawing(bool drawing) {
  _drawing = drawing;
  if (drawing) Redraw();
}

void WebPlatform::DrawAgain() { Render(DrawList(_shown)); }

Vector2 WebPlatform::MeasureText(const std::string& text, float size, bool bold) {
  return _renderer.MeasureText(text, size, bold);
}

}  // namespace Engine

#include "platform/headless/HeadlessPlatform.h"

#include "engine/core/MediaFileInfo.h"
#include "engine/core/Time.h"
#include "engine/render/TextMetrics.h"

namespace Engine {

SpritePtr HeadlessPlatform::LoadSprite(const std::filesystem::path& file, const std::string& name) {
  auto size = MediaFileInfo::PngSize(file);
  if (!size) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->width = size->width;
  sprite->height = size->height;
  return sprite;
}

AudioClipPtr HeadlessPlatform::LoadClip(const std::filesystem::path& file, const std::string& name) {
  auto seconds = MediaFileInfo::WaveSeconds(file);
  if (!seconds) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->lengthSeconds = *seconds;
  return clip;
}

void HeadlessPlatform::PlayClip(const AudioClip& clip, float volume) {
  if (_played.size() == SOUNDS_KEPT) _played.pop_front();
  _played.push_back({clip.name, volume, Time::Now()});
}

bool HeadlessPlatform::PollInput(InputState& state) {
  state = {};
  return true;
}

Vector2 HeadlessPlatform::MeasureText(const std::string& text, float size, bool bold) {
  return TextMetrics::Fixed(text, size, bold);
}

}  // namespace Engine

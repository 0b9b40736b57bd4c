#pragma once

#include <string>
#include <vector>

#include "engine/core/Platform.h"

namespace Engine {

// No window and no sound device: remembers what was drawn and played, measures
// text with fixed metrics and reads image and clip sizes from their headers.
class HeadlessPlatform final : public IPlatform, private IRenderer {
 public:
  struct PlayedSound {
    std::string clip;
    float volume;
    double gameTime;
  };

  IRenderer& Renderer() override { return *this; }
  SpritePtr LoadSprite(const std::filesystem::path& file, const std::string& name) override;
  AudioClipPtr LoadClip(const std::filesystem::path& file, const std::string& name) override;
  void PlayClip(const AudioClip& clip, float volume) override;
  bool PollInput(InputState& state) override;
  void WaitForInput(double) override {}

  const std::vector<PlayedSound>& PlayedSounds() const { return _played; }
  void ClearPlayedSounds() { _played.clear(); }

 private:
  void Render(const DrawList&) override {}
  Vector2 MeasureText(const std::string& text, float size, bool bold) override;

  std::vector<PlayedSound> _played;
};

}  // namespace Engine

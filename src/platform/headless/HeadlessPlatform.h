#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/Platform.h"

namespace Engine {

// No window and no sound device: remembers the latest sounds played, measures
// text with fixed metrics and reads image and clip sizes from their headers.
class HeadlessPlatform final : public IPlatform, private IRenderer {
 public:
  // Enough for any test to hear a whole scene out; a simulation playing for hours stays this small.
  static constexpr std::size_t SOUNDS_KEPT = 256;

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
  // No device of its own: a test says whether it holds one that can buzz, and counts the buzzes asked for.
  bool CanVibrate() const override { return _canVibrate; }
  void Vibrate(int) override { ++_vibrations; }
  void SetCanVibrate(bool can) { _canVibrate = can; }
  int Vibrations() const { return _vibrations; }

  // The latest sounds, oldest first: at most SOUNDS_KEPT of them.
  const std::deque<PlayedSound>& PlayedSounds() const { return _played; }
  void ClearPlayedSounds() { _played.clear(); }

 private:
  void Render(const DrawList&) override {}
  Vector2 MeasureText(const std::string& text, float size, bool bold) override;

  std::deque<PlayedSound> _played;
  bool _canVibrate = false;
  int _vibrations = 0;
};

}  // namespace Engine

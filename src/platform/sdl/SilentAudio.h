#pragma once

#include "platform/sdl/AudioOutput.h"

namespace Engine {

// No sound device: clips load (with their length) and play nowhere.
class SilentAudio final : public AudioOutput {
 public:
  AudioClipPtr Load(const std::filesystem::path& file, const std::string& name) override;
  void Play(const AudioClip&, float) override {}
};

}  // namespace Engine

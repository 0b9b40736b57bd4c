#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Sprite.h"

namespace Engine {

// Where the SDL backend's clips are loaded and played.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual AudioClipPtr Load(const std::filesystem::path& file, const std::string& name) = 0;
  virtual void Play(const AudioClip& clip, float volume) = 0;

  // The sound device through SDL_mixer, or silence when there is none (said once on standard error).
  static std::unique_ptr<AudioOutput> OpenDevice();
};

}  // namespace Engine

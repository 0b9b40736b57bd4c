#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace Engine {

// Where the SDL backend's clips are loaded and played.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual AudioClipPtr Load(const std::filesystem::path& file, const std::string& name) = 0;
  virtual void Play(const AudioClip& clip, float volume) = 0;
};

}  // namespace Engine

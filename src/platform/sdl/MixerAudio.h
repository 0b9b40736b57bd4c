#pragma once

#include "platform/sdl/AudioOutput.h"

namespace Engine {

// The sound device through SDL_mixer: every one-shot plays on a free channel of
// its own at its own volume, so overlapping clips never cut each other off.
class MixerAudio final : public AudioOutput {
 public:
  // Throws std::runtime_error when the device cannot be opened.
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  AudioClipPtr Load(const std::filesystem::path& file, const std::string& name) override;
  void Play(const AudioClip& clip, float volume) override;

 private:
  int FreeChannel();

  static constexpr int FIRST_CHANNELS = 16;
  static constexpr int MAX_CHANNELS = 64;
  int _channels = 0;
  double _bytesPerSecond = 0;
};

}  // namespace Engine

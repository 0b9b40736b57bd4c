#pragma once

#include "platform/sdl/AudioOutput.h"

namespace Engine {

// The sound device through SDL_mixer: every one-shot plays on a free channel of
// its own at its own volume, so overlapping clips never cut each other off.
// The device opens once the first frame is on screen (or at the first sound),
// so it never delays the launch; clips are decoded when first played. When no
// device opens the game plays silently and says so once on standard error.
class MixerAudio final : public AudioOutput {
 public:
  MixerAudio() = default;
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Opens the device if that was not tried yet.
  void Start();

  AudioClipPtr Load(const std::filesystem::path& file, const std::string& name) override;
  void Play(const AudioClip& clip, float volume) override;

 private:
  bool Open();
  int FreeChannel();

  static constexpr int FIRST_CHANNELS = 16;
  static constexpr int MAX_CHANNELS = 64;
  enum class State { NotTried, Open, Silent };
  State _state = State::NotTried;
  int _channels = 0;
};

}  // namespace Engine

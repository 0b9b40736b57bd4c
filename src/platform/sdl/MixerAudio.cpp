#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <iostream>

#include "engine/core/MediaFileInfo.h"
#include "platform/sdl/AlsaMessages.h"

namespace Engine {

namespace {
// A clip's file, decoded into the device's own format when first played.
class MixerClip final : public BackendData {
 public:
  explicit MixerClip(std::filesystem::path file) : _file(std::move(file)) {}
  ~MixerClip() override {
    if (_chunk) Mix_FreeChunk(_chunk);
  }
  MixerClip(const MixerClip&) = delete;
  MixerClip& operator=(const MixerClip&) = delete;

  // nullptr when the file cannot be decoded.
  Mix_Chunk* Chunk() {
    if (!_chunk && !_failed) {
      _chunk = Mix_LoadWAV(_file.string().c_str());
      _failed = _chunk == nullptr;
    }
    return _chunk;
  }

 private:
  std::filesystem::path _file;
  Mix_Chunk* _chunk = nullptr;
  bool _failed = false;
};
}  // namespace

MixerAudio::~MixerAudio() {
  if (_state != State::Open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Start() {
  if (_state == State::NotTried) _state = Open() ? State::Open : State::Silent;
}

bool MixerAudio::Open() {
  AlsaMessages::Silence();
  std::string reason;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = std::string("no sound device (") + SDL_GetError() + ")";
  } else if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    reason = std::string("the sound device did not open (") + Mix_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    _channels = Mix_AllocateChannels(FIRST_CHANNELS);
    return true;
  }
  std::cerr << "holdem: " << reason << "; playing without sound.\n";
  return false;
}

AudioClipPtr MixerAudio::Load(const std::filesystem::path& file, const std::string& name) {
  auto seconds = MediaFileInfo::WaveSeconds(file);
  if (!seconds) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->lengthSeconds = *seconds;
  clip->data = std::make_shared<MixerClip>(file);
  return clip;
}

int MixerAudio::FreeChannel() {
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0 && _channels < MAX_CHANNELS) {
    int first = _channels;
    _channels = Mix_AllocateChannels(_channels * 2);
    channel = first;
  }
  return channel;
}

void MixerAudio::Play(const AudioClip& clip, float volume) {
  Start();
  auto* data = dynamic_cast<MixerClip*>(clip.data.get());
  if (_state != State::Open || !data) return;
  Mix_Chunk* chunk = data->Chunk();
  int channel = chunk ? FreeChannel() : -1;
  if (channel < 0) return;  // undecodable, or every channel busy: this one-shot is dropped
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, chunk, 0);
}

}  // namespace Engine

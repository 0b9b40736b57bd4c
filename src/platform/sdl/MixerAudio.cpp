#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {
// A decoded clip in the device's own format.
class MixerChunk final : public BackendData {
 public:
  explicit MixerChunk(Mix_Chunk* chunk) : chunk(chunk) {}
  ~MixerChunk() override { Mix_FreeChunk(chunk); }
  MixerChunk(const MixerChunk&) = delete;
  MixerChunk& operator=(const MixerChunk&) = delete;
  Mix_Chunk* chunk;
};
}  // namespace

MixerAudio::MixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    throw std::runtime_error(std::string("no sound device (") + SDL_GetError() + ")");
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error("the sound device did not open (" + reason + ")");
  }
  _channels = Mix_AllocateChannels(FIRST_CHANNELS);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  _bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr MixerAudio::Load(const std::filesystem::path& file, const std::string& name) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->lengthSeconds = _bytesPerSecond > 0 ? static_cast<float>(chunk->alen / _bytesPerSecond) : 0.f;
  clip->data = std::make_shared<MixerChunk>(chunk);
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
  auto* chunk = dynamic_cast<const MixerChunk*>(clip.data.get());
  if (!chunk) return;
  int channel = FreeChannel();
  if (channel < 0) return;  // every channel busy: this one-shot is dropped
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, chunk->chunk, 0);
}

}  // namespace Engine

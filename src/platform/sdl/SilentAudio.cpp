/*
 * Loads a clip as a name and a length only, without sound data; an unreadable length gives null.
 */
#include "platform/sdl/SilentAudio.h"

#include "engine/core/MediaFileInfo.h"

namespace Engine {

AudioClipPtr SilentAudio::Load(const std::filesystem::path& file, const std::string& name) {
  auto seconds = MediaFileInfo::WaveSeconds(file);
  if (!seconds) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->lengthSeconds = *seconds;
  return clip;
}

}  // namespace Engine

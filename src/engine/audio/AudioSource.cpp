/*
 * Passes a clip to the current platform with its volume held within 0 and 1; without a clip or
 * platform it does nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Platform.h"

namespace Engine {

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volume) {
  if (!clip || !Platform::HasCurrent()) return;
  Platform::Current().PlayClip(*clip, std::clamp(volume, 0.f, 1.f));
}

}  // namespace Engine

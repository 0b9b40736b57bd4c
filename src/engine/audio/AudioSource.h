#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Plays clips from its object.
class AudioSource : public ComponentOf<AudioSource> {
 public:
  void PlayOneShot(const AudioClipPtr& clip, float volume);
};

}  // namespace Engine

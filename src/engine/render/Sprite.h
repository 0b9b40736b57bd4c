#pragma once

#include <memory>
#include <string>

namespace Engine {

// Pixels or samples as a backend holds them.
class BackendData {
 public:
  virtual ~BackendData() = default;
};

// A loaded image, by name.
struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::shared_ptr<BackendData> data;
};
using SpritePtr = std::shared_ptr<const Sprite>;

// A loaded sound clip, by name.
struct AudioClip {
  std::string name;
  float lengthSeconds = 0;
  std::shared_ptr<BackendData> data;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine

#pragma once

#include <filesystem>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Engine {

// What a backend provides: drawing, loading, sound and the input devices.
class IPlatform {
 public:
  virtual ~IPlatform() = default;
  virtual IRenderer& Renderer() = 0;
  virtual SpritePtr LoadSprite(const std::filesystem::path& file, const std::string& name) = 0;
  virtual AudioClipPtr LoadClip(const std::filesystem::path& file, const std::string& name) = 0;
  virtual void PlayClip(const AudioClip& clip, float volume) = 0;
  // What the devices did since the last call; false once the player closed the game.
  virtual bool PollInput(InputState& state) = 0;
  // Sleeps until input arrives or the timeout passes (real-time backends only).
  virtual void WaitForInput(double timeoutSeconds) = 0;
  // A short buzz in the player's hand, where the device has one to give: a phone or a tablet.
  // A desktop has none, and neither has a backend that says nothing.
  virtual bool CanVibrate() const { return false; }
  virtual void Vibrate(int milliseconds) { static_cast<void>(milliseconds); }
};

// The backend in use, for the engine's own services.
class Platform {
 public:
  static IPlatform& Current();
  static bool HasCurrent();
  static void Use(IPlatform* platform);
};

}  // namespace Engine

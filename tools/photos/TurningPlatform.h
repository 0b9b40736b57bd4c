#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "commandline/OptionValues.h"
#include "engine/core/Platform.h"
#include "engine/render/Screen.h"
#include "platform/sdl/OffscreenPlatform.h"

namespace Brimvale {

// The offscreen renderer of a window that can be turned: each way the window is held draws on its
// own surface, kept for the whole run so that the pictures already drawn on it stay valid.
class TurningPlatform final : public Engine::IPlatform {
 public:
  // One way of holding the device: its screen in pixels and the edges of it that a notch or a
  // home bar hides, in the same pixels.
  struct Hold {
    OptionValues::WindowSize window;
    Engine::Screen::Insets insets;
  };

  TurningPlatform(Hold held, Hold turned, std::filesystem::path fontFolder);

  // Turns the device a quarter round, to the other way of holding it; the logical screen takes its
  // shape and safe area at once.
  void Turn();
  OptionValues::WindowSize Window() const { return _current->hold.window; }
  void SavePng(const std::filesystem::path& file) { _current->platform.SavePng(file); }

  Engine::IRenderer& Renderer() override { return _current->platform.Renderer(); }
  Engine::SpritePtr LoadSprite(const std::filesystem::path& file, const std::string& name) override {
    return _current->platform.LoadSprite(file, name);
  }
  Engine::AudioClipPtr LoadClip(const std::filesystem::path& file, const std::string& name) override {
    return _current->platform.LoadClip(file, name);
  }
  void PlayClip(const Engine::AudioClip&, float) override {}
  bool PollInput(Engine::InputState& state) override { return _current->platform.PollInput(state); }
  void WaitForInput(double) override {}

 private:
  struct Surface {
    Surface(Hold held, const std::filesystem::path& fontFolder)
        : hold(held), platform(held.window.width, held.window.height, fontFolder) {
      platform.SetSafeInsets(held.insets);
    }
    Hold hold;
    Engine::OffscreenPlatform platform;
  };
  void Use(Surface& surface);

  Surface _held, _turned;
  Surface* _current = nullptr;
};

}  // namespace Brimvale

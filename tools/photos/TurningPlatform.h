#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "commandline/OptionValues.h"
#include "engine/core/Platform.h"
#include "platform/sdl/OffscreenPlatform.h"

namespace Brimvale {

// The offscreen renderer of a window that can be turned: each window size draws on its own
// surface, kept for the whole run so that the pictures already drawn on it stay valid.
class TurningPlatform final : public Engine::IPlatform {
 public:
  TurningPlatform(OptionValues::WindowSize window, std::filesystem::path fontFolder);

  // The window now has this size; the logical screen takes its shape at once.
  void Resize(OptionValues::WindowSize window);
  OptionValues::WindowSize Window() const { return _current->window; }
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
    Surface(OptionValues::WindowSize size, const std::filesystem::path& fontFolder)
        : window(size), platform(size.width, size.height, fontFolder) {}
    OptionValues::WindowSize window;
    Engine::OffscreenPlatform platform;
  };

  std::filesystem::path _fontFolder;
  std::vector<std::unique_ptr<Surface>> _surfaces;
  Surface* _current = nullptr;
};

}  // namespace Brimvale

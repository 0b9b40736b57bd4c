#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/core/Platform.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace Engine {

// The real backend: the game's window with its renderer, fonts and images, the
// sound device, and mouse and touch input.
class SdlPlatform final : public IPlatform, private IRenderer {
 public:
  using Clock = std::chrono::steady_clock;

  struct Settings {
    int windowWidth = 0;  // 0 by 0 fits the display
    int windowHeight = 0;
    std::filesystem::path fontFolder;
  };

  explicit SdlPlatform(const Settings& settings);

  IRenderer& Renderer() override { return *this; }
  SpritePtr LoadSprite(const std::filesystem::path& file, const std::string& name) override;
  AudioClipPtr LoadClip(const std::filesystem::path& file, const std::string& name) override;
  void PlayClip(const AudioClip& clip, float volume) override;
  bool PollInput(InputState& state) override;
  void WaitForInput(double timeoutSeconds) override;

  // When the first frame was on screen, if it was yet.
  std::optional<Clock::time_point> FirstFramePresented() const { return _firstPresent; }
  std::string RendererName() const { return _window.RendererName(); }

 private:
  void Render(const DrawList& list) override;
  Vector2 MeasureText(const std::string& text, float size, bool bold) override;
  // Handles the window's own events; false once the player closed it.
  bool HandleWindowEvent(const SDL_Event& event);

  SdlLibraries _libraries;
  SdlWindow _window;
  SdlRenderer _renderer;
  MixerAudio _audio;
  SdlInput _input;
  // The last frame, drawn again when the window is resized or uncovered.
  DrawList _shown;
  bool _redraw = false;
  bool _quit = false;
  std::optional<Clock::time_point> _firstPresent;
};

}  // namespace Engine

#pragma once

#include "engine/core/Platform.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebRenderer.h"

namespace Engine {

// The browser backend: WebGL on the page's canvas, the browser's text, decoded images and
// Web Audio sounds, and pointer input. The page drives the frames (requestAnimationFrame), so
// WaitForInput never blocks; the wall clock and the tick count come from the browser's clocks.
class WebPlatform final : public IPlatform, private IRenderer {
 public:
  WebPlatform();
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  IRenderer& Renderer() override { return *this; }
  SpritePtr LoadSprite(const std::filesystem::path& file, const std::string& name) override;
  AudioClipPtr LoadClip(const std::filesystem::path& file, const std::string& name) override;
  void PlayClip(const AudioClip& clip, float volume) override;
  bool PollInput(InputState& state) override;
  void WaitForInput(double) override {}
  // A phone's or a tablet's browser that can buzz; a desktop's (a mouse for its pointer) cannot.
  bool CanVibrate() const override;
  void Vibrate(int milliseconds) override;

  void QueuePointer(const WebInput::PointerEvent& event) { _input.Queue(event); }
  bool HasQueuedInput() const { return _input.HasQueued(); }
  // The page changed size or turned, or an image arrived: the next frame is drawn even if the
  // game draws nothing new.
  void Redraw() { _redraw = true; }
  bool NeedsRedraw() const { return _redraw; }
  void DrawAgain();
  // Whether frames reach the canvas (they do unless told otherwise): the page's tests that read
  // only where things lie and how large they are leave it as it was, and the game plays on
  // without the cost of drawing every frame. Turned back on, the next frame is drawn.
  void SetDrawing(bool drawing);
  const Letterbox& CurrentLetterbox() { return _renderer.RefreshLetterbox(); }

 private:
  void Render(const DrawList& list) override;
  Vector2 MeasureText(const std::string& text, float size, bool bold) override;

  WebRenderer _renderer;
  WebInput _input;
  DrawList _shown;
  bool _redraw = false;
  bool _drawing = true;
};

}  // namespace Engine

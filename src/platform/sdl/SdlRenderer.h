#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Screen.h"
#include "platform/sdl/QuadGeometry.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlTextCache.h"

namespace Engine {

// Draws a frame's list on an SDL renderer (a window's or an offscreen
// surface's): the logical screen scaled into the output with bars around it,
// unturned quads as copied rectangles and turned ones as textured triangles,
// each from the level of its art that suits the size it fills, texts rendered
// at the output's own pixel size.
class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, const std::filesystem::path& fontFolder);
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Draw(const DrawList& list);
  // Width and height in logical points, as Draw would draw the text now.
  Vector2 MeasureText(const std::string& text, float size, bool bold);

  // Reads the output and window sizes again (after a resize).
  void RefreshLetterbox();
  const Letterbox& CurrentLetterbox() const { return _letterbox; }
  // The edges of the output that the device hides (a notch, a home bar), in output pixels: the
  // screen keeps its controls clear of them. None unless set.
  void SetSafeInsets(Screen::Insets outputInsets);

 private:
  void DrawQuad(const QuadCommand& quad);
  void DrawRectangle(const QuadCommand& quad, SDL_Texture* texture, int width, int height);
  void DrawText(const TextCommand& text);
  void FillViewport(Color color);
  void FlushQuads();

  SDL_Renderer* _renderer;
  // Expires with this object; sprites holding textures of this renderer check it.
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
  SdlFonts _fonts;
  SdlTextCache _texts;
  Screen::Insets _safeInsets;
  Letterbox _letterbox;
  SDL_Rect _viewportPixels{};

  // Consecutive quads with the same texture and blending go to the GPU as one batch.
  SDL_Texture* _batchTexture = nullptr;
  SDL_BlendMode _batchBlend = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<QuadGeometry::Piece> _pieces;
};

}  // namespace Engine

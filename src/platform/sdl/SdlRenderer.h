#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Screen.h"
#include "platform/sdl/ChangedRegion.h"
#include "platform/sdl/QuadGeometry.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlImage.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/StillCommands.h"

namespace Engine {

// Draws a frame's list on an SDL renderer (a window's or an offscreen
// surface's): the logical screen scaled into the output with bars around it,
// unturned quads as copied rectangles and turned ones as textured triangles,
// each from the level of its art that suits the size it fills, texts rendered
// at the output's own pixel size. An output that keeps its pixels from one
// frame to the next (SDL's software renderer, a surface) is drawn again only
// where the frame changed: what lies still is kept drawn in a texture of the
// output's own kind, copied into each changed rectangle, and the moving parts
// are drawn over it; and it copies its upright pictures from copies at the
// size they are drawn.
class SdlRenderer {
 public:
  // outputFormat is the pixel format of the output (the window's surface, the surface in memory),
  // which the texture of what lies still takes so it blends as the output does; the still parts
  // are drawn with the rest when it is unknown. It lives no longer than the renderer it draws on.
  SdlRenderer(SDL_Renderer* renderer, Uint32 outputFormat, const std::filesystem::path& fontFolder);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Draw(const DrawList& list);
  // The rectangles of output pixels the last Draw changed (the whole output when it drew all).
  const std::vector<SDL_Rect>& Changed() const { return _changed; }
  // Draws the next frame whole: the output's pixels were lost (the window was covered or shown again).
  void ForgetDrawn() { _drawnWhole = false; }
  // Width and height in logical points, as Draw would draw the text now.
  Vector2 MeasureText(const std::string& text, float size, bool bold);

  // Reads the output and window sizes again (after a resize).
  void RefreshLetterbox();
  const Letterbox& CurrentLetterbox() const { return _letterbox; }
  // The edges of the output that the device hides (a notch, a home bar), in output pixels: the
  // screen keeps its controls clear of them. None unless set.
  void SetSafeInsets(Screen::Insets outputInsets);

 private:
  std::vector<ChangedRegion::Footprint> FootprintsOf(const DrawList& list);
  ChangedRegion::Footprint QuadFootprint(const QuadCommand& quad) const;
  SDL_Rect TextTarget(const TextCommand& text, const SdlTextCache::Line& line) const;
  // overStill: the region starts as the still layer shows it, and only the moving commands are drawn.
  void DrawRegion(const DrawList& list, const std::vector<ChangedRegion::Footprint>& footprints, const SDL_Rect& region,
                  bool overStill);
  void FollowStillCommands(const DrawList& list, std::vector<ChangedRegion::Footprint>& footprints, bool whole,
                           const SDL_Rect& output);
  // Whether the still layer shows just the still commands of the list, in their order.
  bool StillLayerHolds(const DrawList& list) const;
  void DrawStillLayer(const DrawList& list, const std::vector<ChangedRegion::Footprint>& footprints,
                      const SDL_Rect& output);
  void DrawQuad(const QuadCommand& quad);
  void DrawRectangle(const QuadCommand& quad, SdlImage* image, const SdlImage::Level& level, SDL_BlendMode blend);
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

  // SDL's software renderer draws into the window's own surface, or into a surface in memory,
  // and both keep their pixels, so only what the next frame changes is drawn; it scales on the
  // processor at every copy, so upright pictures are copied from copies at their drawn size. A
  // graphics processor's back buffer is undefined after each present, and it scales for nothing.
  const bool _software;
  unsigned _framesDrawn = 0;
  // What the output shows now, for drawing only what the next frame changes.
  bool _drawnWhole = false;
  DrawList _drawn;
  std::vector<ChangedRegion::Footprint> _drawnFootprints;
  std::vector<SDL_Rect> _changed;
  SDL_Rect _drawnOutput{};
  SDL_Rect _drawnViewport{};

  // What lies still, drawn in a texture of the output's size and kind (see StillCommands).
  const Uint32 _outputFormat;
  StillCommands _still;
  SDL_Texture* _stillTexture = nullptr;
  bool _stillDrawnWhole = false;
  DrawList _stillDrawn;
  std::vector<ChangedRegion::Footprint> _stillDrawnFootprints;

  // Consecutive quads with the same texture and blending go to the GPU as one batch.
  SDL_Texture* _batchTexture = nullptr;
  SDL_BlendMode _batchBlend = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<QuadGeometry::Piece> _pieces;
};

}  // namespace Engine

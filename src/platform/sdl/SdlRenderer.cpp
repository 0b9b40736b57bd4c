#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMetrics.h"
#include "platform/sdl/QuadGeometry.h"
#include "platform/sdl/SdlImage.h"

namespace Engine {

namespace {

Vector2 OutputSize(SDL_Renderer* renderer) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0)
    throw std::runtime_error(std::string("Cannot read the output size: ") + SDL_GetError());
  return {static_cast<float>(width), static_cast<float>(height)};
}

// The logical screen takes the output's shape, so it fills the window; only shapes beyond 4:3 to 21:9 get bars.
Letterbox FitLetterbox(SDL_Renderer* renderer, Screen::Insets outputInsets) {
  Vector2 output = OutputSize(renderer);
  Screen::FitWindow(output, outputInsets);
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (!window) return Letterbox(Screen::Size(), output);
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return Letterbox(Screen::Size(), {static_cast<float>(width), static_cast<float>(height)}, output);
}

// The output's pixels (more than the window's points on a high-density display) set the screen's pixels per point.
Letterbox ReadLetterbox(SDL_Renderer* renderer, Screen::Insets outputInsets) {
  Letterbox letterbox = FitLetterbox(renderer, outputInsets);
  Screen::SetPixelsPerPoint(letterbox.Scale());
  return letterbox;
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// One pixel more all round: filtering and rounding reach a little past a quad's own edges.
SDL_Rect Grown(int left, int top, int right, int bottom) {
  return {left - 1, top - 1, right - left + 2, bottom - top + 2};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Uint32 outputFormat, const std::filesystem::path& fontFolder)
    : _renderer(renderer),
      _fonts(fontFolder),
      _texts(renderer, _fonts),
      _letterbox(ReadLetterbox(renderer, _safeInsets)),
      _software(IsSoftware(renderer)),
      _outputFormat(outputFormat) {}

SdlRenderer::~SdlRenderer() {
  if (_stillTexture) SDL_DestroyTexture(_stillTexture);
}

void SdlRenderer::RefreshLetterbox() { _letterbox = ReadLetterbox(_renderer, _safeInsets); }

void SdlRenderer::SetSafeInsets(Screen::Insets outputInsets) {
  _safeInsets = outputInsets;
  RefreshLetterbox();
}

Vector2 SdlRenderer::MeasureText(const std::string& text, float size, bool bold) {
  SdlTextCache::Line line = _texts.Measure(text, TextMetrics::RasterPixels(size), bold);
  float scale = _letterbox.Scale();
  return {static_cast<float>(line.width) / scale, static_cast<float>(line.height) / scale};
}

void SdlRenderer::Draw(const DrawList& list) {
  RefreshLetterbox();
  Rect viewport = _letterbox.Viewport();
  // Rounded edge by edge, as the quads are, so the felt and the art end on the same pixel.
  int left = static_cast<int>(std::lround(viewport.x)), top = static_cast<int>(std::lround(viewport.y));
  int right = static_cast<int>(std::lround(viewport.x + viewport.width));
  int bottom = static_cast<int>(std::lround(viewport.y + viewport.height));
  _viewportPixels = {left, top, right - left, bottom - top};
  const Vector2 size = OutputSize(_renderer);
  const SDL_Rect output{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};

  std::vector<ChangedRegion::Footprint> footprints = FootprintsOf(list);
  const bool whole =
      !_software || !_drawnWhole || !Same(output, _drawnOutput) || !Same(_viewportPixels, _drawnViewport);
  if (_software) FollowStillCommands(list, footprints, whole, output);
  const bool overStill = _software && _still.Any();
  _changed.clear();
  if (whole) {
    _changed.push_back(output);
  } else {
    for (const SDL_Rect& region : ChangedRegion::Between({_drawn, _drawnFootprints}, {list, footprints}))
      if (SDL_Rect onOutput{}; SDL_IntersectRect(&region, &output, &onOutput)) _changed.push_back(onOutput);
  }
  for (const SDL_Rect& region : _changed) DrawRegion(list, footprints, region, overStill);
  SDL_RenderSetClipRect(_renderer, nullptr);
  ++_framesDrawn;
  if (!_software) return;
  _drawn = list;
  _drawnFootprints = std::move(footprints);
  _drawnOutput = output;
  _drawnViewport = _viewportPixels;
  _drawnWhole = true;
}

void SdlRenderer::FollowStillCommands(const DrawList& list, std::vector<ChangedRegion::Footprint>& footprints,
                                      bool whole, const SDL_Rect& output) {
  if (_outputFormat == SDL_PIXELFORMAT_UNKNOWN) return;
  if (whole) _still.Forget();
  const bool changed = _still.Follow(_drawn, list, footprints);
  if (!_still.Any()) return;
  if ((changed && !StillLayerHolds(list)) || !_stillDrawnWhole) DrawStillLayer(list, footprints, output);
  // A still picture is copied from the texture, which may be cut anywhere.
  for (std::size_t i = 0; i < footprints.size(); ++i)
    if (_still.IsStill(i)) footprints[i].drawnWhole = false;
}

bool SdlRenderer::StillLayerHolds(const DrawList& list) const {
  // A card dealt through the deck's order leaves the same cards still, in the same order.
  std::size_t held = 0;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    if (!_still.IsStill(i)) continue;
    if (held == _stillDrawn.commands.size() || !(list.commands[i] == _stillDrawn.commands[held])) return false;
    ++held;
  }
  return held == _stillDrawn.commands.size();
}

void SdlRenderer::DrawStillLayer(const DrawList& list, const std::vector<ChangedRegion::Footprint>& footprints,
                                 const SDL_Rect& output) {
  DrawList still;
  std::vector<ChangedRegion::Footprint> stillFootprints;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    if (!_still.IsStill(i)) continue;
    still.commands.push_back(list.commands[i]);
    stillFootprints.push_back(footprints[i]);
  }
  int width = 0, height = 0;
  if (_stillTexture) SDL_QueryTexture(_stillTexture, nullptr, nullptr, &width, &height);
  if (!_stillTexture || width != output.w || height != output.h) {
    if (_stillTexture) SDL_DestroyTexture(_stillTexture);
    _stillTexture = SDL_CreateTexture(_renderer, _outputFormat, SDL_TEXTUREACCESS_TARGET, output.w, output.h);
    _stillDrawnWhole = false;
  }
  std::vector<SDL_Rect> regions{output};
  if (_stillDrawnWhole)
    regions = ChangedRegion::Between({_stillDrawn, _stillDrawnFootprints}, {still, stillFootprints});
  if (!_stillTexture || SDL_SetRenderTarget(_renderer, _stillTexture) != 0) {
    // No texture to keep them in: everything is drawn in each changed rectangle, as on a renderer without one.
    _still.Forget();
    return;
  }
  for (const SDL_Rect& region : regions) DrawRegion(still, stillFootprints, region, false);
  SDL_SetRenderTarget(_renderer, nullptr);
  _stillDrawn = std::move(still);
  _stillDrawnFootprints = std::move(stillFootprints);
  _stillDrawnWhole = true;
}

void SdlRenderer::DrawRegion(const DrawList& list, const std::vector<ChangedRegion::Footprint>& footprints,
                             const SDL_Rect& region, bool overStill) {
  SDL_RenderSetClipRect(_renderer, &region);
  if (overStill) {
    SDL_SetTextureBlendMode(_stillTexture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer, _stillTexture, &region, &region);
  } else {
    // The bars around the logical screen are black; nothing is drawn into them.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(_renderer, &region);
  }
  SDL_Rect inside{};
  if (!SDL_IntersectRect(&region, &_viewportPixels, &inside)) return;
  SDL_RenderSetClipRect(_renderer, &inside);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    if ((overStill && _still.IsStill(i)) || !SDL_HasIntersection(&footprints[i].pixels, &inside)) continue;
    const DrawCommand& command = list.commands[i];
    if (auto* quad = std::get_if<QuadCommand>(&command)) {
      DrawQuad(*quad);
    } else if (auto* text = std::get_if<TextCommand>(&command)) {
      FlushQuads();
      DrawText(*text);
    } else if (auto* clear = std::get_if<ClearCommand>(&command)) {
      FlushQuads();
      FillViewport(clear->color);
    }
  }
  FlushQuads();
}

std::vector<ChangedRegion::Footprint> SdlRenderer::FootprintsOf(const DrawList& list) {
  std::vector<ChangedRegion::Footprint> footprints;
  footprints.reserve(list.commands.size());
  for (const DrawCommand& command : list.commands) {
    ChangedRegion::Footprint footprint;
    if (auto* quad = std::get_if<QuadCommand>(&command)) {
      footprint = QuadFootprint(*quad);
    } else if (auto* text = std::get_if<TextCommand>(&command)) {
      // A line is copied at its own pixels, so it may be cut anywhere.
      if (!text->text.empty() && text->style.color.a > 0) {
        const SdlTextCache::Line& line =
            _texts.Get(text->text, TextMetrics::RasterPixels(text->style.size), text->style.bold);
        if (line.texture) footprint.pixels = TextTarget(*text, line);
      }
    } else {
      footprint.pixels = _viewportPixels;
    }
    footprints.push_back(footprint);
  }
  return footprints;
}

ChangedRegion::Footprint SdlRenderer::QuadFootprint(const QuadCommand& quad) const {
  if (quad.tint.a <= 0) return {};
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  for (const Vector2& corner : quad.corners) {
    Vector2 pixel = _letterbox.LogicalToPixels(corner);
    left = std::min(left, pixel.x), right = std::max(right, pixel.x);
    top = std::min(top, pixel.y), bottom = std::max(bottom, pixel.y);
  }
  // A picture drawn as triangles is sampled from where its triangles fall; an upright one is
  // copied from a copy at its drawn size, which may be cut anywhere.
  const bool turnedPicture = quad.sprite && !QuadGeometry::IsRectangle(quad);
  return {Grown(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))),
          turnedPicture};
}

void SdlRenderer::FillViewport(Color color) {
  SDL_Color bytes = QuadGeometry::ToBytes(color);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, bytes.r, bytes.g, bytes.b, bytes.a);
  SDL_RenderFillRect(_renderer, &_viewportPixels);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawQuad(const QuadCommand& quad) {
  if (quad.tint.a <= 0) return;
  SdlImage* image = nullptr;
  SdlImage::Level level;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  if (quad.sprite) {
    image = dynamic_cast<SdlImage*>(quad.sprite->data.get());
    if (!image) return;  // a sprite of another backend has no pixels here
    level = image->LevelOn(_renderer, _alive, QuadGeometry::DrawnPixels(quad, _letterbox));
    // The felt covers the whole screen: copying beats blending it.
    if (image->Opaque() && quad.tint.a >= 1) blend = SDL_BLENDMODE_NONE;
  }
  if (QuadGeometry::IsRectangle(quad)) {
    FlushQuads();
    DrawRectangle(quad, image, level, blend);
    return;
  }
  int width = quad.sprite ? quad.sprite->width : 0, height = quad.sprite ? quad.sprite->height : 0;
  if (level.texture != _batchTexture || blend != _batchBlend) FlushQuads();
  _batchTexture = level.texture;
  _batchBlend = blend;
  QuadGeometry::Append(quad, _letterbox, width, height, _vertices, _indices);
}

void SdlRenderer::DrawRectangle(const QuadCommand& quad, SdlImage* image, const SdlImage::Level& level,
                                SDL_BlendMode blend) {
  _pieces.clear();
  QuadGeometry::AppendPieces(quad, _letterbox, level.width, level.height, _pieces);
  SDL_Color tint = QuadGeometry::ToBytes(quad.tint);
  if (!image) {
    SDL_SetRenderDrawColor(_renderer, tint.r, tint.g, tint.b, tint.a);
    for (const QuadGeometry::Piece& piece : _pieces) SDL_RenderFillRect(_renderer, &piece.target);
    return;
  }
  for (const QuadGeometry::Piece& piece : _pieces) {
    SDL_Texture* texture = level.texture;
    const SDL_Rect* source = &piece.source;
    SDL_RendererFlip flip = piece.flip;
    const bool resized = piece.source.w != piece.target.w || piece.source.h != piece.target.h;
    if (_software && (resized || flip != SDL_FLIP_NONE)) {
      if (SDL_Texture* copy =
              image->Resized(level, piece.source, piece.target.w, piece.target.h, piece.flip, _framesDrawn)) {
        texture = copy, source = nullptr, flip = SDL_FLIP_NONE;
      }
    }
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyEx(_renderer, texture, source, &piece.target, 0, nullptr, flip);
  }
}

void SdlRenderer::FlushQuads() {
  if (!_indices.empty()) {
    if (_batchTexture) SDL_SetTextureBlendMode(_batchTexture, _batchBlend);
    SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
  }
  _vertices.clear();
  _indices.clear();
  _batchTexture = nullptr;
}

void SdlRenderer::DrawText(const TextCommand& text) {
  if (text.text.empty() || text.style.color.a <= 0) return;
  const SdlTextCache::Line& line = _texts.Get(text.text, TextMetrics::RasterPixels(text.style.size), text.style.bold);
  if (!line.texture) return;
  SDL_Rect target = TextTarget(text, line);
  SDL_Color color = QuadGeometry::ToBytes(text.style.color);
  SDL_SetTextureColorMod(line.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(line.texture, color.a);
  SDL_RenderCopy(_renderer, line.texture, nullptr, &target);
}

SDL_Rect SdlRenderer::TextTarget(const TextCommand& text, const SdlTextCache::Line& line) const {
  // Pixel-aligned so the glyphs stay as crisp as the font drew them.
  Vector2 topLeft = _letterbox.LogicalToPixels({text.box.x, text.box.y});
  float boxWidth = text.box.width * _letterbox.Scale(), boxHeight = text.box.height * _letterbox.Scale();
  float x = topLeft.x;
  if (text.style.align == TextAlign::Center) x += (boxWidth - static_cast<float>(line.width)) / 2;
  if (text.style.align == TextAlign::Right) x += boxWidth - static_cast<float>(line.width);
  float y = topLeft.y + (boxHeight - static_cast<float>(line.height)) / 2;
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), line.width, line.height};
}

}  // namespace Engine

#include "platform/sdl/ResizedCopies.h"

#include <algorithm>

namespace Engine {

namespace {
// A second of frames at 60 a second: a card dealt now and again keeps its copy between deals.
constexpr unsigned KEPT_FRAMES = 60;
// More sizes than a picture is drawn at in one scene: a card in the deck, in a hand, on the board.
constexpr std::size_t MOST_COPIES = 8;
}  // namespace

SDL_Texture* ResizedCopies::Get(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, int width,
                                int height, SDL_RendererFlip flip, unsigned frame) {
  for (Copy& copy : _copies) {
    if (copy.from == texture && SDL_RectEquals(&copy.source, &source) && copy.width == width && copy.height == height &&
        copy.flip == flip) {
      copy.lastFrame = frame;
      return copy.texture;
    }
  }
  DropStale(frame);
  SDL_Texture* made = Make(renderer, texture, source, width, height, flip);
  if (made) _copies.push_back({texture, source, width, height, flip, made, frame});
  return made;
}

SDL_Texture* ResizedCopies::Make(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, int width,
                                 int height, SDL_RendererFlip flip) {
  SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE, drawBlend = SDL_BLENDMODE_NONE;
  Uint8 red = 0, green = 0, blue = 0, alpha = 0;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureColorMod(texture, &red, &green, &blue);
  SDL_GetTextureAlphaMod(texture, &alpha);
  SDL_GetRenderDrawBlendMode(renderer, &drawBlend);
  Uint8 drawColour[4]{};
  SDL_GetRenderDrawColor(renderer, &drawColour[0], &drawColour[1], &drawColour[2], &drawColour[3]);

  // Clear, then the piece's own pixels, alpha and all: tint and blending apply when it is drawn.
  bool made = SDL_SetRenderTarget(renderer, copy) == 0;
  if (made) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect whole{0, 0, width, height};
    made = SDL_RenderCopyEx(renderer, texture, &source, &whole, 0, nullptr, flip) == 0;
  }
  SDL_SetRenderTarget(renderer, target);
  SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, red, green, blue);
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_SetRenderDrawBlendMode(renderer, drawBlend);
  SDL_SetRenderDrawColor(renderer, drawColour[0], drawColour[1], drawColour[2], drawColour[3]);
  if (!made) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  return copy;
}

void ResizedCopies::DropStale(unsigned frame) {
  auto stale = [frame](const Copy& copy) { return frame - copy.lastFrame > KEPT_FRAMES; };
  for (const Copy& copy : _copies)
    if (stale(copy)) SDL_DestroyTexture(copy.texture);
  std::erase_if(_copies, stale);
  if (_copies.size() < MOST_COPIES) return;
  // The least lately drawn makes room, unless this frame drew it too.
  auto oldest = std::min_element(_copies.begin(), _copies.end(),
                                 [](const Copy& a, const Copy& b) { return a.lastFrame < b.lastFrame; });
  if (oldest->lastFrame == frame) return;
  SDL_DestroyTexture(oldest->texture);
  _copies.erase(oldest);
}

void ResizedCopies::Destroy() {
  for (const Copy& copy : _copies) SDL_DestroyTexture(copy.texture);
  _copies.clear();
}

}  // namespace Engine

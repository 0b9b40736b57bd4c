#pragma once

#include <SDL.h>

#include <vector>

namespace Engine {

// A picture's pieces scaled to the size they are drawn at and mirrored as they are drawn, each
// made once and kept while it is drawn. SDL's software renderer scales a picture again at every
// copy, and a scaled copy that a changed rectangle cuts samples it differently; a copy made at
// the drawn size goes to the output pixel for pixel, costs far less, and may be cut anywhere. It
// holds the very pixels the software renderer draws when it scales the piece itself.
class ResizedCopies {
 public:
  // The owner destroys or forgets the copies first: only it knows whether their renderer lives.
  ResizedCopies() = default;
  ResizedCopies(const ResizedCopies&) = delete;
  ResizedCopies& operator=(const ResizedCopies&) = delete;

  // The piece `source` of the texture scaled to width by height pixels and mirrored by flip,
  // made with the renderer the texture belongs to when no copy is kept. frame counts the frames
  // drawn: a copy left undrawn for a second of frames, or the oldest beyond a handful, goes.
  // Leaves the renderer's target and clipping as they were. Null when it cannot be made.
  SDL_Texture* Get(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                   SDL_RendererFlip flip, unsigned frame);
  void Destroy();
  // Drops the copies without destroying them: their renderer, and every texture it made, is gone.
  void Forget() { _copies.clear(); }

 private:
  struct Copy {
    SDL_Texture* from;
    SDL_Rect source;
    int width, height;
    SDL_RendererFlip flip;
    SDL_Texture* texture;
    unsigned lastFrame;
  };
  static SDL_Texture* Make(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                           SDL_RendererFlip flip);
  void DropStale(unsigned frame);

  std::vector<Copy> _copies;
};

}  // namespace Engine

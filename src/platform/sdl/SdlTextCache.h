#pragma once

#include <SDL.h>

#include <list>
#include <string>
#include <unordered_map>

#include "platform/sdl/SdlFonts.h"

namespace Engine {

// Rendered lines of text as white textures, tinted when drawn, so one texture
// serves every colour and fade. The least recently drawn are freed once the
// cache holds more than its pixel budget. Measures come from the same fonts.
class SdlTextCache {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0;  // pixels
    int height = 0;
  };

  SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts) : _renderer(renderer), _fonts(fonts) {}
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The line drawn at a size in pixels per em; an empty line has no texture.
  const Line& Get(const std::string& text, int pixelSize, bool bold);
  // Width and height in pixels of the line as Get draws it.
  Line Measure(const std::string& text, int pixelSize, bool bold);

 private:
  struct Entry {
    std::string key;
    Line line;
  };
  static std::string Key(const std::string& text, int pixelSize, bool bold);
  void Trim();

  static constexpr std::size_t PIXEL_BUDGET = std::size_t{4} * 1024 * 1024;  // 16 MiB of RGBA
  static constexpr std::size_t MAX_MEASURES = 4096;

  SDL_Renderer* _renderer;
  SdlFonts& _fonts;
  std::list<Entry> _lines;  // most recently drawn first
  std::unordered_map<std::string, std::list<Entry>::iterator> _byKey;
  std::size_t _pixels = 0;
  std::unordered_map<std::string, Line> _measures;
};

}  // namespace Engine

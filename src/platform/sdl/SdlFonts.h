#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <vector>

namespace Engine {

// The game's two faces (DejaVu Sans regular and bold), read from disk once and
// opened at each pixel size that is asked for; the least recently used sizes
// are closed when too many are open.
class SdlFonts {
 public:
  explicit SdlFonts(const std::filesystem::path& folder);
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // The face at a size in pixels per em.
  TTF_Font* At(int pixelSize, bool bold);

  static constexpr const char* REGULAR_FILE = "DejaVuSans.ttf";
  static constexpr const char* BOLD_FILE = "DejaVuSans-Bold.ttf";

 private:
  struct OpenFont {
    int pixelSize;
    bool bold;
    TTF_Font* font;
    unsigned long long lastUse;
  };
  static constexpr std::size_t MAX_OPEN = 24;

  std::vector<unsigned char> _regular;
  std::vector<unsigned char> _bold;
  std::vector<OpenFont> _open;
  unsigned long long _uses = 0;
};

}  // namespace Engine

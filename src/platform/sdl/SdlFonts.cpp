#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {
std::vector<unsigned char> ReadFont(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("The font " + file.string() + " is missing.");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

SdlFonts::SdlFonts(const std::filesystem::path& folder)
    : _regular(ReadFont(folder / REGULAR_FILE)), _bold(ReadFont(folder / BOLD_FILE)) {}

SdlFonts::~SdlFonts() {
  for (OpenFont& open : _open) TTF_CloseFont(open.font);
}

TTF_Font* SdlFonts::At(int pixelSize, bool bold) {
  ++_uses;
  for (OpenFont& open : _open) {
    if (open.pixelSize == pixelSize && open.bold == bold) {
      open.lastUse = _uses;
      return open.font;
    }
  }
  if (_open.size() >= MAX_OPEN) {
    auto oldest = std::min_element(_open.begin(), _open.end(),
                                   [](const OpenFont& a, const OpenFont& b) { return a.lastUse < b.lastUse; });
    TTF_CloseFont(oldest->font);
    _open.erase(oldest);
  }
  const std::vector<unsigned char>& bytes = bold ? _bold : _regular;
  // The face reads straight from the bytes held here; the font frees only its reader.
  SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  TTF_Font* font = TTF_OpenFontRW(reader, 1, pixelSize);
  if (!font) throw std::runtime_error(std::string("Cannot open the font: ") + TTF_GetError());
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  _open.push_back({pixelSize, bold, font, _uses});
  return font;
}

}  // namespace Engine

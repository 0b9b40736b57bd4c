// Amounts follow the device's locale whatever the language shown, so the faces cut for Japanese and
// Chinese, regular and bold, must draw the characters amounts of other locales hold: Turkish lira,
// rubles and their "млрд", rupees, the thin space of French amounts.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "configuration/Languages.h"
#include "engine/core/Resources.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/money/Money.h"
#include "engine/render/Typeface.h"
#include "support/CodePoints.h"

namespace Brimvale::Testing {
namespace {

// Locales whose amounts hold signs beyond Latin-1 (₺, ₽, ₹, U+202F), beside every language's own.
std::vector<std::string> Locales() {
  std::vector<std::string> locales{"tr_TR", "ru_RU", "hi_IN", "uk_UA", "kk_KZ"};
  for (const Quellory::Localization::LanguageRow& row : Quellory::Localization::Languages())
    locales.emplace_back(row.locale);
  return locales;
}

// Every character of the amounts the table and the menus show in the locale: in full, and
// abbreviated as a narrow label does.
std::set<char32_t> CharactersOfAmounts(const std::string& locale) {
  Engine::CurrencyFormat::SetLocale(locale);
  std::set<char32_t> characters;
  for (const char* amount : {"987654321098", "160000000", "12345", "0"}) {
    const std::string full = Engine::CurrencyFormat::Format(Engine::Money::Parse(amount));
    for (const std::string& shown : {full, Engine::CurrencyFormat::Abbreviate(full)})
      for (char32_t c : CodePoints(shown)) characters.insert(c);
  }
  Engine::CurrencyFormat::SetLocale("");
  return characters;
}

std::string Hex(char32_t c) {
  char written[16];
  std::snprintf(written, sizeof written, "U+%04X", static_cast<unsigned>(c));
  return written;
}

class Face {
 public:
  explicit Face(const std::string& file) : _file(file) {
    const std::string path = (Engine::Resources::Root() / "Fonts" / file).string();
    _font = TTF_OpenFont(path.c_str(), 24);
    if (!_font) ADD_FAILURE() << path << ": " << TTF_GetError();
  }
  ~Face() {
    if (_font) TTF_CloseFont(_font);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  bool Draws(char32_t c) const { return _font && TTF_GlyphIsProvided32(_font, static_cast<Uint32>(c)); }
  const std::string& File() const { return _file; }

 private:
  std::string _file;
  TTF_Font* _font = nullptr;
};

// A face cut for Japanese or Chinese draws every character of an amount that the game draws in any
// of its faces: where the device's locale writes rubles, a player reading Japanese sees them too.
TEST(FacesWriteEveryAmountTest, ACutFaceDrawsEveryCharacterOfAnAmountTheGameDrawsAtAll) {
  if (!TTF_WasInit()) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  }
  std::set<std::string> files;
  for (const Quellory::Localization::LanguageRow& row : Quellory::Localization::Languages())
    for (const char* weight : {".ttf", "-Bold.ttf"}) files.insert(row.font + std::string(weight));
  std::vector<std::unique_ptr<Face>> faces;
  for (const std::string& file : files) faces.push_back(std::make_unique<Face>(file));
  const auto drawnAtAll = [&](char32_t c) {
    return std::any_of(faces.begin(), faces.end(), [c](const auto& face) { return face->Draws(c); });
  };
  std::vector<std::string> missing;
  for (const std::string& locale : Locales())
    for (char32_t c : CharactersOfAmounts(locale))
      for (const auto& face : faces)
        if (!face->File().starts_with(Engine::Typeface::DEFAULT) && !face->Draws(c) && drawnAtAll(c))
          missing.push_back(face->File() + " " + locale + " " + Hex(c));
  EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
}  // namespace Brimvale::Testing

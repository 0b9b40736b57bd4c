#include <SDL_ttf.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "configuration/Languages.h"
#include "engine/core/Resources.h"
#include "engine/money/CurrencyFormat.h"
#include "engine/money/Money.h"
#include "engine/render/Typeface.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlLibraries.h"
#include "support/CodePoints.h"

namespace {

using Brimvale::Testing::CodePoints;

// The faces the build cuts down to their languages' characters must keep every one of them, in
// both weights, the marks the game draws itself (the chooser arrows, the suits) and the amounts of
// the language's own locale.
TEST(LanguageFaces, DrawEveryCharacterOfTheirLanguagesAndTheGamesOwnMarks) {
  Engine::SdlLibraries sdl(0);
  Engine::SdlFonts fonts(Engine::Resources::Root() / "Fonts");
  const std::string marks = "\u25C0\u25B6\u2660\u2665\u2666\u2663\u2014\u2026";
  for (const Quellory::Localization::LanguageRow& row : Quellory::Localization::Languages()) {
    SCOPED_TRACE(row.file);
    const auto text = Engine::Resources::LoadText(std::string("Localization/") + row.file);
    ASSERT_TRUE(text);
    Engine::Typeface::Use(row.font);
    // And the amounts of the language's own locale: ja_JP writes a full-width yen.
    Engine::CurrencyFormat::SetLocale(row.locale);
    const std::string amount = Engine::CurrencyFormat::Format(Engine::Money::Parse("-1234567.89"));
    for (bool bold : {false, true}) {
      TTF_Font* font = fonts.At(20, bold);
      std::string missing;
      for (char32_t c : CodePoints(*text + marks + amount))
        if (c >= U' ' && !TTF_GlyphIsProvided32(font, c))
          missing += fmt::format("U+{:04X} ", static_cast<std::uint32_t>(c));
      EXPECT_EQ(missing, "") << (bold ? "bold" : "regular");
    }
  }
  Engine::Typeface::Use(Engine::Typeface::DEFAULT);
  Engine::CurrencyFormat::SetLocale("");
}

}  // namespace

#include "screens/HouseAdvert.h"

#include "assets/AssetNames.h"
#include "configuration/AdvertisingConfiguration.h"
#include "localization/LocalizedStrings.h"

namespace Brimvale {

namespace {

using Engine::Color;
using Engine::Vector2;

// The overlay around the poster: behind it, the countdown and skip pills, the progress bar, their text.
constexpr Engine::LocalAdvertService::Colors OVERLAY_COLORS{
    .background = {0.10f, 0.03f, 0.13f, 1},
    .pillTint = {0.16f, 0.16f, 0.20f, 0.82f},
    .progressTrack = {0, 0, 0, 0.45f},
    .progressFill = {0.98f, 0.80f, 0.30f, 1},
    .text = {1, 1, 1, 1},
};
constexpr Color SHADOW{0, 0, 0, 0.5f};
const Color TAGLINE_INK = Color::FromBytes(251, 232, 255);
const Color RIBBON_INK = Color::FromBytes(58, 20, 0);
const Color BURST_INK = Color::FromBytes(122, 30, 0);
// Spots of the poster: the band under the name stops short of the starburst on its right.
constexpr Vector2 TAGLINE_CENTER{640, 170};
constexpr Vector2 TAGLINE_BOX{720, 40};
constexpr Vector2 RIBBON_CENTER{640, 636};
constexpr Vector2 RIBBON_BOX{740, 80};
constexpr Vector2 BURST_FIRST_LINE{1100, 226};
constexpr Vector2 BURST_SECOND_LINE{1100, 272};
constexpr Vector2 BURST_LINE_BOX{170, 44};

Engine::AdvertCaption Line(const char* name, std::string text, Vector2 center, Vector2 box, float characterSize,
                           Color ink) {
  return {name, std::move(text), center, box, {characterSize, true, ink, Engine::TextAlign::Center}};
}

}  // namespace

Engine::LocalAdvertService::Options HouseAdvert::Options() {
  Engine::LocalAdvertService::Options options;
  options.placements = {Quellory::Configuration::AdvertisingConfiguration::REWARDED_PLACEMENT};
  options.advertImage = AssetNames::ADVERT;
  options.buttonImage = AssetNames::BUTTON;
  options.colors = OVERLAY_COLORS;
  options.captions = Captions;
  return options;
}

std::vector<Engine::AdvertCaption> HouseAdvert::Captions() {
  Engine::AdvertCaption tagline =
      Line("AdvertTagline", LocalizedStrings::ADVERT_TAGLINE(), TAGLINE_CENTER, TAGLINE_BOX, 24, TAGLINE_INK);
  tagline.shadow = SHADOW;
  return {
      tagline,
      Line("AdvertSlogan", LocalizedStrings::ADVERT_SLOGAN(), RIBBON_CENTER, RIBBON_BOX, 54, RIBBON_INK),
      Line("AdvertBurstFirstLine", LocalizedStrings::ADVERT_BURST_FIRST_LINE(), BURST_FIRST_LINE, BURST_LINE_BOX, 34,
           BURST_INK),
      Line("AdvertBurstSecondLine", LocalizedStrings::ADVERT_BURST_SECOND_LINE(), BURST_SECOND_LINE, BURST_LINE_BOX, 34,
           BURST_INK),
  };
}

}  // namespace Brimvale

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "configuration/Language.h"
#include "configuration/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIText.h"
#include "screens/HouseAdvert.h"
#include "support/HeadlessApp.h"
#include "support/ScopedServices.h"
#include "support/Taps.h"

namespace Brimvale::Testing {

// One second of the local wall clock, in ticks.
constexpr std::int64_t SECOND = Engine::WallClock::TICKS_PER_SECOND;

// A headless game with fresh settings, English texts, dollars, a local advertising
// service with a game identifier, and a test wall clock. The wall clock stands
// still unless it follows the game clock, so that a test can hold a countdown at
// an exact instant or let it run in virtual time.
class ScreenFixture : public testing::Test {
 protected:
  // 1 March 2026, 12:00, as local ticks.
  static constexpr std::int64_t START = 639'079'632'000'000'000;

  ScreenFixture() {
    services.UseCurrencyLocale("en_US")
        .UseLanguage(Quellory::Localization::Language::English)
        .UseAdverts("brimvale-test", HouseAdvert::Options())
        .UseWallClock([this] {
          return _wallClock + (_followGameClock ? static_cast<std::int64_t>(Engine::Time::Now() * SECOND) : 0);
        });
  }

  // The wall clock reads this instant, and then moves on with the game clock if asked.
  void SetWallClock(std::int64_t ticks, bool followGameClock = false) {
    _wallClock = ticks - (followGameClock ? static_cast<std::int64_t>(Engine::Time::Now() * SECOND) : 0);
    _followGameClock = followGameClock;
  }

  Quellory::Configuration::Settings& settings() { return Quellory::Configuration::Settings::GetSettings(); }

  // A click in the middle of an interface element, delivered in the next frame.
  void Tap(const Engine::UIElement& element) { TestSupport::Tap(app.app, element); }
  template <typename Control>
  void Tap(const Control& control) {
    Tap(*control.gameObject().template GetComponent<Engine::UIElement>());
  }

  // Every interface text of the open screen that does not fit its box, with its text.
  std::vector<std::string> TextsThatDoNotFit() const {
    std::vector<std::string> cramped;
    for (Engine::UIText* text : app.app.CurrentScene()->FindObjectsOfType<Engine::UIText>())
      if (!text->Fits()) cramped.push_back(text->gameObject().Name() + ": " + text->text);
    return cramped;
  }

  ScopedServices services;
  TestSupport::HeadlessApp app;

 private:
  std::int64_t _wallClock = START;
  bool _followGameClock = false;
};

}  // namespace Brimvale::Testing

#include "table/GamePace.h"

#include "configuration/Settings.h"
#include "engine/core/Time.h"

namespace Brimvale {

using Quellory::Configuration::GameSpeed;
using Quellory::Configuration::Settings;
using Quellory::Configuration::SpeedFactor;

void GamePace::OnDestroy() { Engine::Time::SetTimeScale(SpeedFactor(GameSpeed::Normal)); }

void GamePace::RushRestOfHand() { Engine::Time::SetTimeScale(SpeedFactor(GameSpeed::Fastest)); }

void GamePace::ResumeChosenPace() {
  Engine::Time::SetTimeScale(SpeedFactor(Settings::GetIPaceSettings().CurrentGameSpeed()));
}

}  // namespace Brimvale

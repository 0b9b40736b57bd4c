#include "configuration/GameSpeed.h"

namespace Quellory::Configuration {

float SpeedFactor(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::Fast: return 2;
    case GameSpeed::Fastest: return 4;
    case GameSpeed::Normal: break;
  }
  return 1;
}

}  // namespace Quellory::Configuration

#include "table/TurnBuzz.h"

#include "configuration/Settings.h"
#include "engine/core/Platform.h"

namespace Brimvale {

void TurnBuzz::Give() {
  Engine::IPlatform& device = Engine::Platform::Current();
  if (device.CanVibrate() && Quellory::Configuration::Settings::GetIVibrationSettings().IsTurnVibrationEnabled())
    device.Vibrate(MILLISECONDS);
}

}  // namespace Brimvale

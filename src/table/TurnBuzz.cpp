#include "table/TurnBuzz.h"

#include "configuration/Settings.h"
#include "engine/core/Platform.h"

namespace Brimvale {

void TurnBuzz::OnPlayersTurn() {
  Engine::IPlatform& device = Engine::Platform::Current();
  if (device.CanVibrate() && Quellory::Configuration::Settings::GetIVibrationSettings().IsTurnVibrationEnabled())
    device.Vibrate(MILLISECONDS);
}

}  // namespace Brimvale

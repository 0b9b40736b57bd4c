#include "layouts/Screens.h"

#include "engine/core/ScreenRegistry.h"
#include "layouts/DemoScreen.h"
#include "layouts/HelpScreen.h"
#include "layouts/HoldemPokerScreen.h"
#include "layouts/LobbyScreen.h"
#include "layouts/SettingsScreen.h"
#include "layouts/StoreScreen.h"

namespace Brimvale {

void RegisterScreens() {
  Engine::ScreenRegistry::Register(DemoScreen::NAME, DemoScreen::Build);
  Engine::ScreenRegistry::Register(HoldemPokerScreen::NAME, HoldemPokerScreen::Build);
  Engine::ScreenRegistry::Register(LobbyScreen::NAME, LobbyScreen::Build);
  Engine::ScreenRegistry::Register(StoreScreen::NAME, StoreScreen::Build);
  Engine::ScreenRegistry::Register(SettingsScreen::NAME, SettingsScreen::Build);
  Engine::ScreenRegistry::Register(HelpScreen::NAME, HelpScreen::Build);
}

}  // namespace Brimvale

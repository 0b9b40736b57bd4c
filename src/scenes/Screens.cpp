#include "scenes/Screens.h"

#include "engine/SceneManager.h"
#include "scenes/DemoScreen.h"
#include "scenes/HelpScreen.h"
#include "scenes/HoldemPokerScreen.h"
#include "scenes/LobbyScreen.h"
#include "scenes/SettingsScreen.h"
#include "scenes/StoreScreen.h"

namespace Brimvale {

void RegisterScreens() {
  Engine::SceneManager::Register(DemoScreen::NAME, DemoScreen::Build);
  Engine::SceneManager::Register(HoldemPokerScreen::NAME, HoldemPokerScreen::Build);
  Engine::SceneManager::Register(LobbyScreen::NAME, LobbyScreen::Build);
  Engine::SceneManager::Register(StoreScreen::NAME, StoreScreen::Build);
  Engine::SceneManager::Register(SettingsScreen::NAME, SettingsScreen::Build);
  Engine::SceneManager::Register(HelpScreen::NAME, HelpScreen::Build);
}

}  // namespace Brimvale

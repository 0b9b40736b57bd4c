#include "scenes/Screens.h"

#include "engine/SceneManager.h"
#include "scenes/DemoScreen.h"
#include "scenes/HoldemPokerScreen.h"
#include "scenes/LobbyScreen.h"
#include "scenes/StoreScreen.h"

namespace Brimvale {

void RegisterScreens() {
  Engine::SceneManager::Register(DemoScreen::NAME, DemoScreen::Build);
  Engine::SceneManager::Register(HoldemPokerScreen::NAME, HoldemPokerScreen::Build);
  Engine::SceneManager::Register(LobbyScreen::NAME, LobbyScreen::Build);
  Engine::SceneManager::Register(StoreScreen::NAME, StoreScreen::Build);
}

}  // namespace Brimvale

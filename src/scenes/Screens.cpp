#include "scenes/Screens.h"

#include "engine/SceneManager.h"
#include "scenes/DemoScreen.h"
#include "scenes/HoldemPokerScreen.h"

namespace Brimvale {

void RegisterScreens() {
  Engine::SceneManager::Register(DemoScreen::NAME, DemoScreen::Build);
  Engine::SceneManager::Register(HoldemPokerScreen::NAME, HoldemPokerScreen::Build);
}

}  // namespace Brimvale

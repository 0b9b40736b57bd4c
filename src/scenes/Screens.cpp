/*
 * Ties each screen's name to the function that builds it, so that the scene manager can open
 * screens by name. Each registration goes through one wrapper template, which runs the screen's
 * own Build and then the arrangement pass on the same scene.
 */
#include "scenes/Screens.h"

#include "engine/SceneManager.h"
#include "scenes/DemoScreen.h"
#include "scenes/HelpScreen.h"
#include "scenes/HoldemPokerScreen.h"
#include "scenes/LobbyScreen.h"
#include "scenes/ScreenArrangement.h"
#include "scenes/SettingsScreen.h"
#include "scenes/StoreScreen.h"

namespace Brimvale {

namespace {
// Each screen is laid out on the reference screen, then fitted to the real one.
template <void (*Build)(Engine::Scene&)>
void BuildArranged(Engine::Scene& scene) {
  Build(scene);
  // Has to follow Build, since it works on the objects that Build puts into the scene.
  ScreenArrangement::KeepToNearestEdges(scene);
}
}  // namespace

void RegisterScreens() {
  Engine::SceneManager::Register(DemoScreen::NAME, BuildArranged<DemoScreen::Build>);
  Engine::SceneManager::Register(HoldemPokerScreen::NAME, BuildArranged<HoldemPokerScreen::Build>);
  Engine::SceneManager::Register(LobbyScreen::NAME, BuildArranged<LobbyScreen::Build>);
  Engine::SceneManager::Register(StoreScreen::NAME, BuildArranged<StoreScreen::Build>);
  Engine::SceneManager::Register(SettingsScreen::NAME, BuildArranged<SettingsScreen::Build>);
  Engine::SceneManager::Register(HelpScreen::NAME, BuildArranged<HelpScreen::Build>);
}

}  // namespace Brimvale

/*
 * Gives the engine's screen registry a builder under each screen's name; the builder runs that
 * screen's own layout function, then anchors whatever it left without an arrangement.
 */
#include "layouts/Screens.h"

#include "engine/core/ScreenRegistry.h"
#include "layouts/DemoScreen.h"
#include "layouts/HelpScreen.h"
#include "layouts/HoldemPokerScreen.h"
#include "layouts/LobbyScreen.h"
#include "layouts/ScreenArrangement.h"
#include "layouts/SettingsScreen.h"
#include "layouts/StoreScreen.h"

namespace Brimvale {

namespace {
// Each screen is laid out on the reference screen, then fitted to the real one.
template <void (*Build)(Engine::Scene&)>
void BuildArranged(Engine::Scene& scene) {
  Build(scene);
  // Comes second because it works on objects already in the scene; those that Build placed
  // explicitly keep their own arrangement.
  ScreenArrangement::KeepToNearestEdges(scene);
}
}  // namespace

void RegisterScreens() {
  // The layout function is a template argument, so each instantiation is a plain function with
  // nothing captured.
  Engine::ScreenRegistry::Register(DemoScreen::NAME, BuildArranged<DemoScreen::Build>);
  Engine::ScreenRegistry::Register(HoldemPokerScreen::NAME, BuildArranged<HoldemPokerScreen::Build>);
  Engine::ScreenRegistry::Register(LobbyScreen::NAME, BuildArranged<LobbyScreen::Build>);
  Engine::ScreenRegistry::Register(StoreScreen::NAME, BuildArranged<StoreScreen::Build>);
  Engine::ScreenRegistry::Register(SettingsScreen::NAME, BuildArranged<SettingsScreen::Build>);
  Engine::ScreenRegistry::Register(HelpScreen::NAME, BuildArranged<HelpScreen::Build>);
}

}  // namespace Brimvale

#pragma once

namespace Brimvale {

// Registers the layout builder of every screen of the game with the engine's screen registry.
void RegisterScreens();

}  // namespace Brimvale

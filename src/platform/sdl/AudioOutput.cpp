/*
 * Tries the mixer first and falls back to silent output, so a failed sound device does not stop
 * the game.
 */
#include "platform/sdl/AudioOutput.h"

#include <iostream>
#include <stdexcept>

#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/SilentAudio.h"

namespace Engine {

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
  try {
    // Only a std::runtime_error leads to the fallback; other exceptions reach the caller.
    return std::make_unique<MixerAudio>();
  } catch (const std::runtime_error& error) {
    std::cerr << "holdem: " << error.what() << "; playing without sound.\n";
    return std::make_unique<SilentAudio>();
  }
}

}  // namespace Engine

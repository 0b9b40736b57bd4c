#pragma once

namespace Engine {

// With no sound card, libasound prints about ten lines of its own diagnostics ("ALSA lib pcm.c:...
// Unknown PCM default") on standard error while SDL opens the device. The game already says in one
// line of its own that it plays without sound, so the library's messages are turned off before
// SDL loads it.
class AlsaMessages {
 public:
  // Does nothing where there is no libasound.
  static void Silence();
};

}  // namespace Engine

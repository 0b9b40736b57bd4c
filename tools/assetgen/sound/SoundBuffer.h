#pragma once

#include <vector>

#include "common/SeededRandom.h"
#include "sound/BiquadFilter.h"

namespace Brimvale::AssetGen {

// A mono clip being synthesised at 44.1 kHz, with the few sound events the
// dealer's clips are made of. Times are in seconds from the clip's start.
class SoundBuffer {
 public:
  explicit SoundBuffer(double seconds);

  // Filtered noise that rises over `attack` and dies away with time constant `decay`.
  void AddNoiseBurst(double start, double duration, double amplitude, BiquadFilter filter, double attack, double decay,
                     SeededRandom& random);

  // Filtered noise that swells and fades smoothly over its whole duration.
  void AddNoiseSwell(double start, double duration, double amplitude, BiquadFilter filter, SeededRandom& random);

  // A sine gliding from `frequency` to `endFrequency`, with a short attack and an exponential decay.
  void AddTone(double start, double duration, double frequency, double endFrequency, double amplitude, double decay);

  // Two clay chips striking: a click and a few inharmonic ringing partials.
  void AddClink(double start, double pitch, double amplitude, SeededRandom& random);

  // A muffled knock on padded felt.
  void AddThump(double start, double amplitude, double frequency, SeededRandom& random);

  // Scales the clip so its loudest sample is `peak`, then fades both ends to silence.
  void Finish(double peak, double fadeIn, double fadeOut);

  const std::vector<double>& Samples() const { return _samples; }

 private:
  std::vector<double> _samples;

  std::size_t IndexAt(double seconds) const;
};

}  // namespace Brimvale::AssetGen

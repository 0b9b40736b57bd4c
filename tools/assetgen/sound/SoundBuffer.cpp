/*
 * Mixes synthesised events into one array of samples: each Add method adds to what is already
 * there, so events may overlap. Clinks and thumps are built from tones and noise bursts. Events
 * that run past the end are cut short. Finish comes last, since it scales and fades whatever has
 * been mixed.
 */
#include "sound/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/WavWriter.h"

namespace Brimvale::AssetGen {

namespace {

constexpr double RATE = WavWriter::SAMPLE_RATE;
constexpr double PI = std::numbers::pi;

// A quarter-cosine ramp over the last few milliseconds of an event, so no event ends in a step.
double TailRamp(double t, double duration) {
  constexpr double RAMP = 0.004;
  // With 2 ms left the gain is sin(PI / 4), about 0.71; past the end it is held at zero.
  const double left = duration - t;
  return left >= RAMP ? 1.0 : std::sin(0.5 * PI * std::max(left, 0.0) / RAMP);
}

}  // namespace

SoundBuffer::SoundBuffer(double seconds) : _samples(static_cast<std::size_t>(std::lround(seconds * RATE)), 0.0) {}

std::size_t SoundBuffer::IndexAt(double seconds) const {
  // Negative times clamp to the first sample, as a negative value would become a huge unsigned
  // index.
  return static_cast<std::size_t>(std::max(0L, std::lround(seconds * RATE)));
}

void SoundBuffer::AddNoiseBurst(double start, double duration, double amplitude, BiquadFilter filter, double attack,
                                double decay, SeededRandom& random) {
  const std::size_t first = IndexAt(start);
  const std::size_t count = IndexAt(duration);
  for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double rise = attack > 0 && t < attack ? std::sin(0.5 * PI * t / attack) : 1.0;
    const double fall = t < attack ? 1.0 : std::exp(-(t - attack) / decay);
    // The filter arrives by value, so each burst works on its own copy of the history. One random
    // number is drawn for each sample written.
    const double noise = filter.Process(2 * random.Uniform() - 1);
    _samples[first + i] += amplitude * rise * fall * TailRamp(t, duration) * noise;
  }
}

void SoundBuffer::AddNoiseSwell(double start, double duration, double amplitude, BiquadFilter filter,
                                SeededRandom& random) {
  const std::size_t first = IndexAt(start);
  const std::size_t count = IndexAt(duration);
  for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i) {
    // Squared below, this is zero at the start and full at the midpoint, with no sudden slope at
    // either end. A count of zero skips the loop and so never divides.
    const double shape = std::sin(PI * static_cast<double>(i) / static_cast<double>(count));
    _samples[first + i] += amplitude * shape * shape * filter.Process(2 * random.Uniform() - 1);
  }
}

void SoundBuffer::AddTone(double start, double duration, double frequency, double endFrequency, double amplitude,
                          double decay) {
  const std::size_t first = IndexAt(start);
  const std::size_t count = IndexAt(duration);
  double phase = 0;
  for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double glide = frequency + (endFrequency - frequency) * (t / duration);
    // Adding up the phase keeps the wave continuous while the frequency glides; multiplying t by a
    // changing frequency would overshoot the glide.
    phase += 2 * PI * glide / RATE;
    const double rise = std::min(1.0, t / 0.0015);
    _samples[first + i] += amplitude * rise * std::exp(-t / decay) * TailRamp(t, duration) * std::sin(phase);
  }
}

void SoundBuffer::AddClink(double start, double pitch, double amplitude, SeededRandom& random) {
  AddNoiseBurst(start, 0.012, amplitude * 0.9, BiquadFilter::HighPass(3500, 0.7, RATE), 0.0004, 0.0018, random);
  // Each row holds a frequency ratio, a level and a decay time. A pitch of 3000 puts the second
  // partial at 4740 before detuning, and six decay times leave about 0.25 percent of the level.
  const double partials[][3] = {
      {1.0, 1.0, 0.060}, {1.58, 0.7, 0.045}, {2.43, 0.5, 0.030}, {3.37, 0.35, 0.020}, {4.61, 0.2, 0.014}};
  for (const auto& partial : partials) {
    const double detune = 1 + random.Range(-0.015, 0.015);
    const double frequency = pitch * partial[0] * detune;
    AddTone(start, partial[2] * 6, frequency, frequency * 0.995, amplitude * partial[1] * 0.5, partial[2]);
  }
}

void SoundBuffer::AddThump(double start, double amplitude, double frequency, SeededRandom& random) {
  // Felt damps the knock at once: a brief low tone under a puff of muffled noise.
  AddTone(start, 0.09, frequency * 1.8, frequency, amplitude, 0.018);
  AddNoiseBurst(start, 0.06, amplitude * 0.8, BiquadFilter::LowPass(700, 0.7, RATE), 0.0008, 0.01, random);
}

void SoundBuffer::Finish(double peak, double fadeIn, double fadeOut) {
  double loudest = 0;
  for (double sample : _samples) loudest = std::max(loudest, std::abs(sample));
  // A silent clip gets zero gain instead of a division by zero.
  const double gain = loudest > 0 ? peak / loudest : 0;
  const std::size_t in = IndexAt(fadeIn);
  const std::size_t out = IndexAt(fadeOut);
  const std::size_t size = _samples.size();
  for (std::size_t i = 0; i < size; ++i) {
    double envelope = 1.0;
    if (i < in) envelope = 0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / static_cast<double>(in));
    // Written as a sum because size - out would wrap round when the fade is longer than the clip.
    // The last sample lands on zero.
    if (i + out >= size)
      envelope *= 0.5 - 0.5 * std::cos(PI * static_cast<double>(size - 1 - i) / static_cast<double>(out));
    _samples[i] *= gain * envelope;
  }
}

}  // namespace Brimvale::AssetGen

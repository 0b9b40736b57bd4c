/*
 * Builds named sound clips from code alone. Make looks the name up in Makers, seeds a random
 * generator with that name, runs the matching recipe and then levels and fades the result through
 * Finish. Because the generator is made afresh for each clip, changing one recipe leaves the
 * random draws of the others alone, though within a recipe adding or reordering a random event
 * shifts the later ones.
 */
#include "sound/SoundEffects.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "sound/SoundBuffer.h"
#include "sound/WavWriter.h"

namespace Brimvale::AssetGen {

namespace {

constexpr double RATE = WavWriter::SAMPLE_RATE;
// Finish also takes LEAD as its fade-in, so events placed from LEAD onwards are not softened by
// it.
constexpr double LEAD = 0.015;  // silence before the first event
constexpr double FADE_OUT = 0.04;
constexpr double PEAK = 0.7;  // about 3 dB below full scale

SoundBuffer Shuffle(SeededRandom& random) {
  SoundBuffer clip(1.1);
  // The riffle: cards flicking off the thumbs, quicker as the halves run out.
  clip.AddNoiseSwell(LEAD + 0.03, 0.75, 0.12, BiquadFilter::LowPass(1400, 0.7, RATE), random);
  const int flicks = 52;
  for (int k = 0; k < flicks; ++k) {
    // The power below 1 shrinks the gaps, from about 24 ms after the first flick to about 11 ms
    // before the last, with up to 2 ms of jitter either way.
    const double t = LEAD + 0.04 + 0.7 * std::pow(k / double(flicks), 0.85) + random.Range(-0.002, 0.002);
    clip.AddNoiseBurst(t, 0.02, random.Range(0.35, 0.6), BiquadFilter::BandPass(random.Range(2800, 5200), 1.2, RATE),
                       0.0004, 0.0035, random);
  }
  // The bridge: the cards cascade together and settle with a tap.
  clip.AddNoiseSwell(LEAD + 0.76, 0.2, 0.35, BiquadFilter::BandPass(2200, 0.8, RATE), random);
  clip.AddThump(LEAD + 0.93, 0.35, 110, random);
  return clip;
}

SoundBuffer DealCard(SeededRandom& random) {
  SoundBuffer clip(0.24);
  clip.AddNoiseSwell(LEAD, 0.09, 0.35, BiquadFilter::BandPass(2600, 0.7, RATE), random);
  // The slap lands while the slide is still dying away, and the thump shares its start so that the
  // two are heard as one.
  clip.AddNoiseBurst(LEAD + 0.07, 0.05, 1.0, BiquadFilter::BandPass(1900, 1.0, RATE), 0.0003, 0.006, random);
  clip.AddThump(LEAD + 0.07, 0.3, 150, random);
  return clip;
}

SoundBuffer TakeBets(SeededRandom& random) {
  SoundBuffer clip(0.9);
  clip.AddNoiseSwell(LEAD, 0.62, 0.35, BiquadFilter::LowPass(1600, 0.7, RATE), random);
  // Clinks are 75 ms apart with up to 20 ms of jitter either way, so neighbours stay at least 35
  // ms apart.
  for (int i = 0; i < 8; ++i)
    clip.AddClink(LEAD + 0.08 + i * 0.075 + random.Range(-0.02, 0.02), random.Range(2600, 3400),
                  random.Range(0.35, 0.6), random);
  return clip;
}

SoundBuffer Check(SeededRandom& random) {
  SoundBuffer clip(0.42);
  clip.AddThump(LEAD, 1.0, 95, random);
  clip.AddThump(LEAD + 0.15, 0.85, 100, random);
  return clip;
}

SoundBuffer Call(SeededRandom& random) {
  SoundBuffer clip(0.45);
  clip.AddClink(LEAD, 3000, 1.0, random);
  clip.AddClink(LEAD + 0.045, 3300, 0.55, random);
  return clip;
}

SoundBuffer Raise(SeededRandom& random) {
  SoundBuffer clip(0.7);
  // Gaps shrink from 100 to 90 to 80 ms while pitch climbs from 2800 to 3250.
  const double times[] = {0, 0.1, 0.19, 0.27};
  for (int i = 0; i < 4; ++i) {
    clip.AddClink(LEAD + times[i], 2800 + i * 150, 0.8 + 0.03 * i, random);
    clip.AddThump(LEAD + times[i], 0.12, 180, random);
  }
  return clip;
}

SoundBuffer Fold(SeededRandom& random) {
  SoundBuffer clip(0.45);
  clip.AddNoiseSwell(LEAD, 0.3, 0.5, BiquadFilter::BandPass(1800, 0.6, RATE), random);
  clip.AddNoiseSwell(LEAD, 0.3, 0.3, BiquadFilter::LowPass(600, 0.7, RATE), random);
  clip.AddThump(LEAD + 0.28, 0.12, 120, random);
  return clip;
}

SoundBuffer AllIn(SeededRandom& random) {
  SoundBuffer clip(1.4);
  clip.AddNoiseSwell(LEAD, 1.0, 0.8, BiquadFilter::LowPass(350, 0.7, RATE), random);
  clip.AddNoiseSwell(LEAD, 0.9, 0.3, BiquadFilter::LowPass(2000, 0.7, RATE), random);
  // Random start times need no sorting because events are summed, and they fall no later than the
  // closing thump.
  for (int i = 0; i < 26; ++i)
    clip.AddClink(LEAD + 0.05 + random.Uniform() * 0.95, random.Range(2200, 3400), random.Range(0.25, 0.6), random);
  clip.AddThump(LEAD + 1.0, 0.7, 70, random);
  return clip;
}

SoundBuffer PayWinner(SeededRandom& random) {
  SoundBuffer clip(1.75);
  for (int i = 0; i < 10; ++i)
    clip.AddClink(LEAD + i * 0.045 + random.Range(0, 0.02), random.Range(2600, 3600), random.Range(0.3, 0.55), random);
  // A bright rising chime: C6, E6, G6 and C7.
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
  for (int i = 0; i < 4; ++i) {
    const double start = LEAD + 0.35 + i * 0.12;
    // Later notes are shorter so that they end together where the fade-out begins: the first lasts
    // 1.345 s and the fourth 0.985 s. The 1.75 has to match the clip length above.
    const double length = 1.75 - start - FADE_OUT;
    clip.AddTone(start, length, notes[i], notes[i], 0.5, 0.38);
    clip.AddTone(start, length, notes[i] * 2, notes[i] * 2, 0.15, 0.2);
    clip.AddTone(start, length, notes[i] * 3.01, notes[i] * 3.01, 0.05, 0.1);
  }
  return clip;
}

SoundBuffer Click(SeededRandom& random) {
  SoundBuffer clip(0.075);
  clip.AddTone(LEAD, 0.03, 1800, 1500, 1.0, 0.006);
  clip.AddNoiseBurst(LEAD, 0.008, 0.5, BiquadFilter::HighPass(3000, 0.7, RATE), 0.0003, 0.0015, random);
  return clip;
}

using ClipMaker = std::function<SoundBuffer(SeededRandom&)>;

const std::map<std::string, ClipMaker>& Makers() {
  static const std::map<std::string, ClipMaker> makers = {
      {"Shuffle", Shuffle}, {"DealCard", DealCard}, {"TakeBets", TakeBets}, {"Check", Check},         {"Call", Call},
      {"Raise", Raise},     {"Fold", Fold},         {"AllIn", AllIn},       {"PayWinner", PayWinner}, {"Click", Click},
  };
  return makers;
}

}  // namespace

SoundEffects::Clip SoundEffects::Make(const std::string& name) {
  const auto found = Makers().find(name);
  if (found == Makers().end()) throw std::invalid_argument("No sound named " + name);
  SeededRandom random(name);
  SoundBuffer buffer = found->second(random);
  // Click is just 0.075 s long and its tone ends at 0.045 s; the usual fade would begin at 0.035 s
  // and cut into it, so it gets a shorter one.
  buffer.Finish(name == "Click" ? 0.6 : PEAK, LEAD, name == "Click" ? 0.02 : FADE_OUT);
  return {name, buffer.Samples()};
}

}  // namespace Brimvale::AssetGen

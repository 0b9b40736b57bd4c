#pragma once

#include <string>
#include <vector>

namespace Brimvale::AssetGen {

// The dealer's ten clips and the settings click, synthesised from noise, tones,
// chip clinks and felt knocks. Each clip starts and ends in silence.
class SoundEffects {
 public:
  struct Clip {
    std::string Name;  // the file name without ".wav"
    std::vector<double> Samples;
  };

  static Clip Make(const std::string& name);
};

}  // namespace Brimvale::AssetGen

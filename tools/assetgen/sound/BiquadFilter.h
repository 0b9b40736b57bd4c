/*
 * Declares a filter that is built through its three factories and carries its history between
 * calls.
 */
#pragma once

namespace Brimvale::AssetGen {

// A second-order filter in the usual audio-cookbook forms.
class BiquadFilter {
 public:
  static BiquadFilter LowPass(double frequency, double q, double sampleRate);
  static BiquadFilter HighPass(double frequency, double q, double sampleRate);
  static BiquadFilter BandPass(double frequency, double q, double sampleRate);

  double Process(double input);

 private:
  BiquadFilter(double b0, double b1, double b2, double a1, double a2);

  double _b0, _b1, _b2, _a1, _a2;
  // Zero history means a fresh filter starts from silence; copying a filter copies its history
  // too.
  double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace Brimvale::AssetGen

/*
 * Works out second-order filter coefficients for three responses and runs samples through them,
 * using the last two inputs and outputs.
 */
#include "sound/BiquadFilter.h"

#include <cmath>
#include <numbers>

namespace Brimvale::AssetGen {

namespace {

struct Terms {
  double CosW;
  double Alpha;
};

// q must not be zero, and a higher q gives a smaller Alpha and a sharper response.
Terms TermsFor(double frequency, double q, double sampleRate) {
  const double w = 2 * std::numbers::pi * frequency / sampleRate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

BiquadFilter::BiquadFilter(double b0, double b1, double b2, double a1, double a2)
    : _b0(b0), _b1(b1), _b2(b2), _a1(a1), _a2(a2) {}

BiquadFilter BiquadFilter::LowPass(double frequency, double q, double sampleRate) {
  const auto [c, alpha] = TermsFor(frequency, q, sampleRate);
  // Dividing each coefficient by a0 here means Process needs no division. The low-pass passes a
  // constant input at gain 1.
  const double a0 = 1 + alpha;
  return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

BiquadFilter BiquadFilter::HighPass(double frequency, double q, double sampleRate) {
  const auto [c, alpha] = TermsFor(frequency, q, sampleRate);
  const double a0 = 1 + alpha;
  return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

BiquadFilter BiquadFilter::BandPass(double frequency, double q, double sampleRate) {
  const auto [c, alpha] = TermsFor(frequency, q, sampleRate);
  const double a0 = 1 + alpha;
  return {alpha / a0, 0, -alpha / a0, -2 * c / a0, (1 - alpha) / a0};
}

double BiquadFilter::Process(double input) {
  const double output = _b0 * input + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
  // Older values move first, or _x2 and _y2 would receive the new sample.
  _x2 = _x1;
  _x1 = input;
  _y2 = _y1;
  _y1 = output;
  return output;
}

}  // namespace Brimvale::AssetGen

#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"

namespace Brimvale::Testing {

// A random source that hands out the draws a test queued, in order. Running out
// of draws, or a queued draw outside the range asked for, throws
// std::logic_error: the test scripted the wrong story.
class ScriptedRandom final : public Engine::IRandomSource {
 public:
  // Makes one the game's shared generator and returns it for queueing (owned by Engine::Random).
  static ScriptedRandom& Install() {
    auto source = std::make_unique<ScriptedRandom>();
    ScriptedRandom& installed = *source;
    Engine::Random::UseSource(std::move(source));
    return installed;
  }

  ScriptedRandom& QueueInts(std::initializer_list<int> draws) {
    _ints.insert(_ints.end(), draws);
    return *this;
  }
  ScriptedRandom& QueueFloats(std::initializer_list<float> draws) {
    _floats.insert(_floats.end(), draws);
    return *this;
  }

  int Range(int lo, int hi) override {
    if (_ints.empty()) throw std::logic_error(Asked("integer", std::to_string(lo), std::to_string(hi)));
    const int draw = _ints.front();
    _ints.pop_front();
    if (hi > lo ? draw < lo || draw >= hi : draw != lo) {
      throw std::logic_error("ScriptedRandom: the scripted integer " + std::to_string(draw) + " is outside [" +
                             std::to_string(lo) + ", " + std::to_string(hi) + ")");
    }
    return draw;
  }

  float Range(float lo, float hi) override {
    if (_floats.empty()) throw std::logic_error(Asked("float", std::to_string(lo), std::to_string(hi)));
    const float draw = _floats.front();
    _floats.pop_front();
    if (!(draw >= std::min(lo, hi) && draw <= std::max(lo, hi))) {
      throw std::logic_error("ScriptedRandom: the scripted float " + std::to_string(draw) + " is outside [" +
                             std::to_string(lo) + ", " + std::to_string(hi) + "]");
    }
    return draw;
  }

  std::size_t RemainingInts() const { return _ints.size(); }
  std::size_t RemainingFloats() const { return _floats.size(); }

 private:
  static std::string Asked(const std::string& kind, const std::string& lo, const std::string& hi) {
    return "ScriptedRandom: ran out of scripted draws when the code asked for a " + kind + " in " + lo + ".." + hi;
  }

  std::deque<int> _ints;
  std::deque<float> _floats;
};

}  // namespace Brimvale::Testing

#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hand/HoldemHand.h"

namespace Brimvale {

// A hand written as a short text, its start and its decisions and how far it
// went, from which the same hand is played again to the same step.
class HandRecord {
 public:
  // A text that is no hand of this version, or whose hand cannot be played as written.
  class Unreadable : public std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  static std::string Write(const HoldemHand& hand);
  // Throws Unreadable.
  static std::unique_ptr<HoldemHand> Read(std::string_view text);
  // The hand from this start played to the given step with these decisions; throws Unreadable
  // when it cannot be played so.
  static std::unique_ptr<HoldemHand> Replay(HandStart start, const std::vector<HoldemHand::Decision>& decisions,
                                            int steps);

 private:
  struct Parsed {
    HandStart start;
    std::vector<HoldemHand::Decision> decisions;
    int steps = 0;
  };
  static Parsed Parse(std::string_view text);
};

}  // namespace Brimvale

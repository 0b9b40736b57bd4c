#pragma once

#include <string>

namespace Brimvale {

// What the simulation was doing, kept for the moment the game dies of a
// signal: the note is written to standard error before the crash takes its
// usual course, so that a crash names its frame and the input that led to it.
class CrashNote {
 public:
  static void Install();
  static void Set(const std::string& doing);
};

}  // namespace Brimvale

#pragma once

#include <stdexcept>

namespace Brimvale {

// A command line a program cannot follow; the program prints it with a hint and exits with status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Brimvale

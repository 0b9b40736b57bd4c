#pragma once

#include <string>

namespace Brimvale {

// What each seat is called, as the human sees the table: the computer players by
// where they sit ("Left player"), the human's own seat "You".
class SeatNames {
 public:
  static std::string Of(int seat);
};

}  // namespace Brimvale

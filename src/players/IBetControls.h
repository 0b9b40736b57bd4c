#pragma once

namespace Brimvale {

// The human's betting buttons at the table, switched on when the human's turn comes.
class IBetControls {
 public:
  virtual ~IBetControls() = default;
  virtual void EnableBetControls(bool enable) = 0;
};

}  // namespace Brimvale

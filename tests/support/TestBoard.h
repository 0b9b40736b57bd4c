#pragma once

#include "cards/PlainBoard.h"

namespace Brimvale::Testing {

// Five community card places without a screen.
using TestBoard = PlainBoard;

}  // namespace Brimvale::Testing

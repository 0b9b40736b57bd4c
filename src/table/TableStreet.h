#pragma once

namespace Brimvale {

// Where the hand in play stands, as the table tells the player.
enum class TableStreet { None, PreFlop, Flop, Turn, River, Showdown };

}  // namespace Brimvale

#pragma once

#include <string>
#include <vector>

#include "table/HandHistory.h"

namespace Brimvale {

class ICard;

// A kept hand told line by line in the current language: its number and what the human
// won or lost, then each street with its cards and bets, the hands shown and the results.
class HandHistoryText {
 public:
  enum class Kind { Title, Street, Entry };
  struct Line {
    Kind kind;
    std::string text;
  };

  static std::vector<Line> Lines(const HandHistory::Hand& hand);
  // A card in a few characters: "K♠", "10♥".
  static std::string ShortName(const ICard& card);
};

}  // namespace Brimvale

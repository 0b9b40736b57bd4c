#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brimvale {

class IPlayer;
class IPot;

// A judged pot told in a few lines: which pot and how much ("Main pot $1,200", "Side pot 1:
// $400", marked when split), then each winner's share and hand ("You win $600 with Pair of
// Kings, Ace kicker"). The hands are told against the best losing hand of the pot.
class PotResult {
 public:
  // The name a winner goes by; none for the human, who is addressed as "you".
  using NameOf = std::function<std::optional<std::string>(const IPlayer&)>;

  static std::vector<std::string> Lines(const IPot& pot, std::size_t potIndex, const NameOf& nameOf);
};

}  // namespace Brimvale

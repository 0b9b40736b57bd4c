#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Brimvale {

class PhotoSession;

// A moment worth reviewing: how the session gets there from the moment before, then its photo.
struct Moment {
  std::string name;
  std::function<void(PhotoSession&)> reach;
};

// Every screen and panel of the game, in the order one session plays them.
const std::vector<Moment>& Moments();

}  // namespace Brimvale

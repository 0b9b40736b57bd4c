#pragma once

#include <string>
#include <vector>

namespace Brimvale {

// Looks at every file the game needs before anything is shown: each picture, sound, language file
// and font face must be there and whole, so a damaged one is named at launch, not found mid-hand.
class ResourceCheck {
 public:
  // The files below the resource root that are missing or damaged, by their paths there.
  static std::vector<std::string> MissingOrDamaged();
  // The one message that names them all: "A file the game needs is missing or damaged: NAME, ...".
  static std::string Message(const std::vector<std::string>& files);
};

}  // namespace Brimvale

#pragma once

#include <stdexcept>
#include <string>

namespace Quellory::Localization {

// A language file that cannot be used: missing, a line without its separating comma, a key given
// twice, or a text too long to be a caption.
class LocalizationFileError : public std::logic_error {
 public:
  explicit LocalizationFileError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Quellory::Localization

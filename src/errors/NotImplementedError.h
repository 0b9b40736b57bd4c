#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Brimvale {

// Raised when an enumeration value has no case in a switch over it.
class NotImplementedError : public std::logic_error {
 public:
  NotImplementedError(std::string_view typeName, std::string_view valueName)
      : std::logic_error("The following " + std::string(typeName) +
                         " is currently not implemented: " + std::string(valueName)) {}
};

}  // namespace Brimvale

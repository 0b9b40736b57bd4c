#pragma once

#include <string>
#include <variant>

namespace Engine {

// One stored value: a key holds one of these types at a time.
using PreferenceEntry = std::variant<int, float, std::string>;

}  // namespace Engine

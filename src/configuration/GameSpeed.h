#pragma once

#include <cstdint>

namespace Quellory::Configuration {

// How fast the table and the tutorial run their timed steps.
enum class GameSpeed : std::int32_t { Normal = 0, Fast = 1, Fastest = 2 };

// How many times quicker than Normal a speed plays.
float SpeedFactor(GameSpeed speed);

}  // namespace Quellory::Configuration

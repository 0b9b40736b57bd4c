#pragma once

#include <functional>
#include <vector>

namespace Brimvale::AssetGen {

// Runs independent tasks on all cores; rethrows the first failure once every worker has stopped.
class ParallelRunner {
 public:
  static void Run(const std::vector<std::function<void()>>& tasks);
};

}  // namespace Brimvale::AssetGen

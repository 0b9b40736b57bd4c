#pragma once

namespace Engine {

// How a shown advert ended.
enum class ShowResult {
  Failed,    // it could not be shown
  Skipped,   // the player closed it before the end
  Finished,  // watched to the end
};

}  // namespace Engine

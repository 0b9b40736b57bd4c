#include "engine/prefs/GroupRecord.h"

namespace Engine {

void GroupRecord::Remember(const std::string& key, const PreferenceEntry* current) {
  if (!IsOpen() || _before.contains(key)) return;
  _before.emplace(key, current != nullptr ? std::optional(*current) : std::nullopt);
}

}  // namespace Engine

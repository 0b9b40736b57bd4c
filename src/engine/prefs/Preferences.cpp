#include "engine/prefs/Preferences.h"

#include "engine/prefs/MemoryPreferences.h"

namespace Engine {

namespace {

std::unique_ptr<IPreferences>& Store() {
  static std::unique_ptr<IPreferences> store = std::make_unique<MemoryPreferences>();
  return store;
}

}  // namespace

IPreferences& Preferences::Current() { return *Store(); }

void Preferences::Use(std::unique_ptr<IPreferences> store) {
  Store() = store ? std::move(store) : std::make_unique<MemoryPreferences>();
}

}  // namespace Engine

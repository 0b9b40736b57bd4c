#include "engine/prefs/Preferences.h"

#include "engine/prefs/MemoryPreferences.h"

namespace Engine {

namespace {

std::unique_ptr<IPreferences>& Store() {
  static std::unique_ptr<IPreferences> store = std::make_unique<MemoryPreferences>();
  return store;
}

}  // namespace

PreferencesGroup::PreferencesGroup(IPreferences& store) : _store(&store) { _store->BeginGroup(); }

PreferencesGroup::~PreferencesGroup() {
  if (_store != nullptr) _store->EndGroup(UnsavedGroup::Keep);
}

bool PreferencesGroup::Commit(UnsavedGroup unsaved) {
  IPreferences* store = _store;
  _store = nullptr;
  return store->EndGroup(unsaved);
}

IPreferences& Preferences::Current() { return *Store(); }

void Preferences::Use(std::unique_ptr<IPreferences> store) {
  Store() = store ? std::move(store) : std::make_unique<MemoryPreferences>();
}

}  // namespace Engine

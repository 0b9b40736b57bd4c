#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/prefs/PreferenceEntry.h"

namespace Engine {

// The open group of changes of a store: how deep it nests, and each entry it touched as it
// was before, so that a group storage refused can be undone.
class GroupRecord {
 public:
  using Before = std::map<std::string, std::optional<PreferenceEntry>, std::less<>>;

  void Begin() { ++_depth; }
  // Whether this ends the outermost group, the one that writes.
  bool End() { return _depth > 0 && --_depth == 0; }
  bool IsOpen() const { return _depth > 0; }

  // Called before each change while a group is open; only a key's first change is remembered.
  void Remember(const std::string& key, const PreferenceEntry* current);
  // Every entry the group touched as it was before (nullopt for one that was absent), and
  // the record starts afresh.
  Before TakeBefore() { return std::exchange(_before, {}); }

 private:
  int _depth = 0;
  Before _before;
};

}  // namespace Engine

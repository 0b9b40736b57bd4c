#include "engine/prefs/MemoryPreferences.h"

namespace Engine {

template <typename T>
T MemoryPreferences::Get(const std::string& key, const T& defaultValue) const {
  const T* value = std::get_if<T>(Find(key));
  return value != nullptr ? *value : defaultValue;
}

const MemoryPreferences::Entry* MemoryPreferences::Find(const std::string& key) const {
  const auto entry = _entries.find(key);
  return entry == _entries.end() ? nullptr : &entry->second;
}

void MemoryPreferences::Put(const std::string& key, const Entry& entry) {
  _group.Remember(key, Find(key));
  _entries.insert_or_assign(key, entry);
}

void MemoryPreferences::Restore(const GroupRecord::Before& before) {
  for (const auto& [key, entry] : before) {
    if (entry) {
      _entries.insert_or_assign(key, *entry);
    } else {
      _entries.erase(key);
    }
  }
}

int MemoryPreferences::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }

float MemoryPreferences::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }

std::string MemoryPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
  return Get(key, defaultValue);
}

void MemoryPreferences::SetInt(const std::string& key, int value) { Put(key, value); }

void MemoryPreferences::SetFloat(const std::string& key, float value) { Put(key, value); }

void MemoryPreferences::SetString(const std::string& key, const std::string& value) { Put(key, value); }

bool MemoryPreferences::HasKey(const std::string& key) const { return _entries.contains(key); }

void MemoryPreferences::DeleteKey(const std::string& key) {
  _group.Remember(key, Find(key));
  _entries.erase(key);
}

void MemoryPreferences::BeginGroup() { _group.Begin(); }

bool MemoryPreferences::EndGroup(UnsavedGroup unsaved) {
  if (!_group.End()) return true;
  const GroupRecord::Before before = _group.TakeBefore();
  if (Preferences::CanKeep(_saving)) return true;
  if (unsaved == UnsavedGroup::Undo) Restore(before);
  return false;
}

}  // namespace Engine

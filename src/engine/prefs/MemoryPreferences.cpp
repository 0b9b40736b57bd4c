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

int MemoryPreferences::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }

float MemoryPreferences::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }

std::string MemoryPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
  return Get(key, defaultValue);
}

void MemoryPreferences::SetInt(const std::string& key, int value) { _entries.insert_or_assign(key, value); }

void MemoryPreferences::SetFloat(const std::string& key, float value) { _entries.insert_or_assign(key, value); }

void MemoryPreferences::SetString(const std::string& key, const std::string& value) {
  _entries.insert_or_assign(key, value);
}

bool MemoryPreferences::HasKey(const std::string& key) const { return _entries.contains(key); }

void MemoryPreferences::DeleteKey(const std::string& key) { _entries.erase(key); }

}  // namespace Engine

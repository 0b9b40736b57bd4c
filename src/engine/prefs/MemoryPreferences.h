#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/prefs/Preferences.h"

namespace Engine {

// Preferences held only for the life of the process: the store before the
// application opens its file, and the store of tests.
class MemoryPreferences final : public IPreferences {
 public:
  using Entry = std::variant<int, float, std::string>;

  int GetInt(const std::string& key, int defaultValue) const override;
  float GetFloat(const std::string& key, float defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;

  // The entry under the key, whatever its type; nullptr when absent.
  const Entry* Find(const std::string& key) const;

 private:
  template <typename T>
  T Get(const std::string& key, const T& defaultValue) const;

  std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace Engine

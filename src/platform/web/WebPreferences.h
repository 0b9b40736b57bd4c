#pragma once

#include <optional>
#include <string>

#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"

namespace Engine {

// Preferences in the browser's localStorage, one item a key under the game's prefix, each write
// synchronous and whole. A value that does not read back as its type gives the default, as a
// damaged file does natively. When the browser refuses a write (storage full, private browsing)
// the warning is given once and the game goes on with the values held in memory.
class WebPreferences final : public IPreferences {
 public:
  int GetInt(const std::string& key, int defaultValue) const override;
  float GetFloat(const std::string& key, float defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;

  // How a value is written in an item: a letter for its type, a colon and the value.
  static std::string EncodeInt(int value);
  static std::string EncodeFloat(float value);
  static std::string EncodeString(const std::string& value);
  static std::optional<int> DecodeInt(const std::string& item);
  static std::optional<float> DecodeFloat(const std::string& item);
  static std::optional<std::string> DecodeString(const std::string& item);

 private:
  std::optional<std::string> Stored(const std::string& key) const;
  void Store(const std::string& key, const std::string& item);

  // Every value written in this session: what the game reads when storage has stopped keeping them.
  MemoryPreferences _written;
  bool _warned = false;
};

}  // namespace Engine

#pragma once

#include <memory>
#include <string>

namespace Engine {

// A persistent key-value store of integers, single-precision floats and texts.
// Each key holds one entry of one type; reading it as another type gives the default.
class IPreferences {
 public:
  virtual ~IPreferences() = default;
  virtual int GetInt(const std::string& key, int defaultValue) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
};

// The store the game uses: in-memory until the application opens a file.
class Preferences {
 public:
  static IPreferences& Current();
  // Replaces the store; nullptr returns to a fresh in-memory one.
  static void Use(std::unique_ptr<IPreferences> store);
};

}  // namespace Engine

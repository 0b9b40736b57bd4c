#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/IItemStorage.h"
#include "engine/prefs/ItemPreferences.h"

namespace Engine {

// The browser's localStorage, one item a key under the game's prefix.
class LocalStorage final : public IItemStorage {
 public:
  std::optional<std::string> Get(const std::string& name) const override;
  bool Set(const std::string& name, const std::string& text) override;
  void Remove(const std::string& name) override;
};

// The game's preferences in the browser: items of localStorage, whose groups of changes go
// through a journal, and which drops what can go (expendable, least needed first) when the
// browser's storage is full. Lines for the developer go to the console.
class WebPreferences final : public ItemPreferences {
 public:
  explicit WebPreferences(std::vector<std::vector<std::string>> expendable);
};

}  // namespace Engine

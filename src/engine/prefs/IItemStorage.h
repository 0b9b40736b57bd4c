#pragma once

#include <optional>
#include <string>

namespace Engine {

// Texts kept under names, each written whole or not at all, as the browser's localStorage
// keeps them; nothing more is promised: no two items change together.
class IItemStorage {
 public:
  virtual ~IItemStorage() = default;
  virtual std::optional<std::string> Get(const std::string& name) const = 0;
  // Whether the item was kept: false when the storage is full or refuses writes.
  virtual bool Set(const std::string& name, const std::string& text) = 0;
  virtual void Remove(const std::string& name) = 0;
};

}  // namespace Engine

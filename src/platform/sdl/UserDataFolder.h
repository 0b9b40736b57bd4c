#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// The user's own writable data folder for a game, made if it is missing
// (on Linux ~/.local/share/ORGANIZATION/APPLICATION/).
class UserDataFolder {
 public:
  // Throws std::runtime_error when the system has no such folder.
  static std::filesystem::path Of(const std::string& organization, const std::string& application);
};

}  // namespace Engine

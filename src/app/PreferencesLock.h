#pragma once

#include <filesystem>
#include <stdexcept>

namespace Brimvale {

// One copy of the game at a time on one preferences file: an exclusive lock on a file beside
// it, held for as long as the game runs and let go by the system however the game ends. Two
// copies would each keep their own wallet and write it over the other's.
class PreferencesLock {
 public:
  // Another copy of the game holds the lock.
  class AlreadyOpen : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Throws AlreadyOpen when another copy holds the lock. Where no lock file can be made or
  // opened (a folder the game may not write to), nothing is locked: nothing is saved there either.
  explicit PreferencesLock(const std::filesystem::path& preferences);
  ~PreferencesLock();
  PreferencesLock(const PreferencesLock&) = delete;
  PreferencesLock& operator=(const PreferencesLock&) = delete;

  bool IsHeld() const { return _descriptor >= 0; }
  static std::filesystem::path LockFileOf(const std::filesystem::path& preferences);

 private:
  int _descriptor = -1;
};

}  // namespace Brimvale

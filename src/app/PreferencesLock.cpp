#include "app/PreferencesLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace Brimvale {

std::filesystem::path PreferencesLock::LockFileOf(const std::filesystem::path& preferences) {
  std::filesystem::path lock = preferences;
  lock += ".lock";
  return lock;
}

PreferencesLock::PreferencesLock(const std::filesystem::path& preferences) {
  const std::filesystem::path file = LockFileOf(preferences);
  int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) {
      throw AlreadyOpen("Brimvale Hold'em is already open on \"" + preferences.string() +
                        "\"; play in that window, or close it first.");
    }
    return;  // a file system that cannot lock: play as before
  }
  _descriptor = descriptor;
}

PreferencesLock::~PreferencesLock() {
  if (_descriptor >= 0) close(_descriptor);
}

}  // namespace Brimvale

#include "CrashNote.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>

namespace Brimvale {

namespace {

constexpr std::array<int, 5> FATAL_SIGNALS{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<char, 512> note{};
std::array<struct sigaction, FATAL_SIGNALS.size()> previous{};

void Write(const char* text) {
  // Only async-signal-safe calls here; a short write loses nothing worth retrying for.
  if (write(STDERR_FILENO, text, std::strlen(text)) < 0) return;
}

void OnFatalSignal(int signal) {
  Write("holdem-sim: the game died of a signal in ");
  Write(note.data());
  Write("\n");
  // The previous handler (the default, or a sanitizer's report) takes over:
  // the faulting instruction runs again, and abort raises again.
  for (std::size_t i = 0; i < FATAL_SIGNALS.size(); ++i)
    if (FATAL_SIGNALS[i] == signal) sigaction(signal, &previous[i], nullptr);
}

}  // namespace

void CrashNote::Install() {
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < FATAL_SIGNALS.size(); ++i) sigaction(FATAL_SIGNALS[i], &action, &previous[i]);
}

void CrashNote::Set(const std::string& doing) {
  const std::size_t length = std::min(doing.size(), note.size() - 1);
  std::memcpy(note.data(), doing.data(), length);
  note[length] = '\0';
}

}  // namespace Brimvale

#include "engine/core/Platform.h"

#include <stdexcept>

namespace Engine {

namespace {
IPlatform* current = nullptr;
}

IPlatform& Platform::Current() {
  if (!current) throw std::logic_error("No platform backend is in use.");
  return *current;
}

bool Platform::HasCurrent() { return current != nullptr; }

void Platform::Use(IPlatform* platform) { current = platform; }

}  // namespace Engine

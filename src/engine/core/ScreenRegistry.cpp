#include "engine/core/ScreenRegistry.h"

#include <map>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {
std::map<std::string, ScreenRegistry::Builder>& Builders() {
  static std::map<std::string, ScreenRegistry::Builder> builders;
  return builders;
}
std::optional<std::string>& Request() {
  static std::optional<std::string> request;
  return request;
}
}  // namespace

void ScreenRegistry::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool ScreenRegistry::IsRegistered(const std::string& name) { return Builders().count(name) > 0; }

std::vector<std::string> ScreenRegistry::RegisteredNames() {
  std::vector<std::string> names;
  for (auto& [name, _] : Builders()) names.push_back(name);
  return names;
}

void ScreenRegistry::RequestOpen(const std::string& name) {
  if (!IsRegistered(name)) throw std::invalid_argument("No screen is named '" + name + "'.");
  Request() = name;
}

bool ScreenRegistry::TakeRequest(std::string& name) {
  if (!Request()) return false;
  name = *Request();
  Request().reset();
  return true;
}

const ScreenRegistry::Builder& ScreenRegistry::BuilderFor(const std::string& name) {
  auto it = Builders().find(name);
  if (it == Builders().end()) throw std::invalid_argument("No screen is named '" + name + "'.");
  return it->second;
}

}  // namespace Engine

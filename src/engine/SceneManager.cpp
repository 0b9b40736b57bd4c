/*
 * Keeps the screens' builders by name, along with at most one pending request to change screen.
 * LoadScene only records the name; the change happens when a caller collects it with TakeRequest
 * and gets the builder from BuilderFor.
 */
#include "engine/SceneManager.h"

#include <map>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {
std::map<std::string, SceneManager::Builder>& Builders() {
  static std::map<std::string, SceneManager::Builder> builders;
  return builders;
}
std::optional<std::string>& Request() {
  static std::optional<std::string> request;
  return request;
}
}  // namespace

// Registering a name again replaces its builder.
void SceneManager::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return Builders().count(name) > 0; }

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> names;
  for (auto& [name, _] : Builders()) names.push_back(name);
  return names;
}

void SceneManager::LoadScene(const std::string& name) {
  // Checked first, so an unknown name leaves a pending request as it was. A known one replaces it.
  if (!IsRegistered(name)) throw std::invalid_argument("No screen is named '" + name + "'.");
  Request() = name;
}

bool SceneManager::TakeRequest(std::string& name) {
  if (!Request()) return false;
  name = *Request();
  // Cleared so that each request is handed out once.
  Request().reset();
  return true;
}

const SceneManager::Builder& SceneManager::BuilderFor(const std::string& name) {
  auto it = Builders().find(name);
  if (it == Builders().end()) throw std::invalid_argument("No screen is named '" + name + "'.");
  return it->second;
}

}  // namespace Engine

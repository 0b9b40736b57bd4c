#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Scene;

// Screens by name: each name has a layout builder that fills a new scene.
class ScreenRegistry {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  static std::vector<std::string> RegisteredNames();
  // Asks for the screen to be opened at the end of the current frame.
  static void RequestOpen(const std::string& name);

  // For the application: the screen asked for, if any, taken once.
  static bool TakeRequest(std::string& name);
  static const Builder& BuilderFor(const std::string& name);
};

}  // namespace Engine

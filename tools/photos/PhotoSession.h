#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "TurningPlatform.h"
#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace Engine {
class UIButton;
}

namespace Brimvale {

class ICard;

// The game played offscreen in game time, as a player would, with the real renderer: the
// moments of the tool walk it from screen to screen, and each moment ends in a photo.
class PhotoSession {
 public:
  PhotoSession(TurningPlatform& platform, std::filesystem::path folder);

  void Open(const std::string& screen);
  template <typename Component>
  Component& Find() const {
    auto* found = _app.CurrentScene()->FindObjectOfType<Component>();
    if (!found) throw std::runtime_error("the screen " + _app.CurrentScene()->Name() + " has no such part");
    return *found;
  }

  void Run(double seconds) { _app.RunSeconds(seconds); }
  // Plays until `reached`; throws, naming what never came, after the limit of game time.
  void RunUntil(const std::string& what, const std::function<bool()>& reached, double limitSeconds = 120);
  // A tap on the button, as a finger's, when it can be tapped.
  void Press(Engine::UIButton* button);
  // A tap where the main camera shows this card or point of the table.
  void Tap(const ICard* card);
  void Tap(Engine::Vector3 world);
  void PressKey(Engine::Key key);
  // Turns the device a quarter round: width and height trade places, and its insets turn with it.
  void Turn();

  // Draws the screen as it is now and saves it as the next numbered photo.
  void Photo(const std::string& moment);

 private:
  void Frame() { _app.Frame(Engine::Application::FIXED_STEP); }

  TurningPlatform& _platform;
  Engine::Application _app;
  std::filesystem::path _folder;
  int _photos = 0;
};

}  // namespace Brimvale

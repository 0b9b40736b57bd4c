#include "PhotoSession.h"

#include <fmt/core.h>

#include <iostream>

#include "cards/Card.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "table/HandKeeper.h"

namespace Brimvale {

PhotoSession::PhotoSession(TurningPlatform& platform, std::filesystem::path folder)
    : _platform(platform), _app(platform), _folder(std::move(folder)) {
  // Playing needs no drawing: only the photos do.
  _app.SetRendering(false);
}

// Each photo's screen opens afresh: no hand of an earlier moment is kept to take up.
void PhotoSession::Open(const std::string& screen) {
  HandKeeper::EraseKept();
  _app.OpenScreen(screen);
  Frame();
}

void PhotoSession::RunUntil(const std::string& what, const std::function<bool()>& reached, double limitSeconds) {
  for (double t = 0; !reached(); t += Engine::Application::FIXED_STEP) {
    if (t > limitSeconds) throw std::runtime_error(what + " never came");
    Frame();
  }
}

void PhotoSession::Press(Engine::UIButton* button) {
  if (!button->interactable) throw std::runtime_error(button->gameObject().Name() + " cannot be pressed now");
  Engine::Input::InjectTap(button->gameObject().GetComponent<Engine::UIImage>()->ScreenRect().Center());
  Frame();
}

void PhotoSession::Tap(const ICard* card) {
  if (!card) throw std::runtime_error("there is no card to tap");
  Tap(dynamic_cast<const Card&>(*card).transform().Position());
}

void PhotoSession::Tap(Engine::Vector3 world) {
  Engine::Input::InjectTap(Engine::Camera::Main()->WorldToScreenPoint(world));
  Frame();
}

void PhotoSession::PressKey(Engine::Key key) {
  Engine::Input::InjectKey(key);
  Frame();
}

void PhotoSession::Turn() {
  _platform.Turn();
  Frame();
}

void PhotoSession::Photo(const std::string& moment) {
  _app.SetRendering(true);
  Frame();
  _app.SetRendering(false);
  std::filesystem::path file = _folder / fmt::format("{:02}-{}.png", ++_photos, moment);
  _platform.SavePng(file);
  std::cout << "saved " << file.string() << std::endl;
}

}  // namespace Brimvale

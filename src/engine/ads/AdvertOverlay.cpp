#include "engine/ads/AdvertOverlay.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/ads/LocalAdvertService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Engine {

namespace {

// The advert covers the screen as it is when the advert opens; its pills and progress keep inside the
// safe area, clear of a phone's notch and home bar.
float Width() { return Screen::Width(); }
float Height() { return Screen::Height(); }
Rect Safe() { return Screen::SafeArea(); }
constexpr Vector2 PILL{118, 78};  // on the desktop's window; a touch screen's pills are a thumb high
constexpr float THUMB_CSS = 44, LEAST_TEXT_CSS = 12;
constexpr float MARGIN = 18;
constexpr float PROGRESS_HEIGHT = 8;
constexpr float PILL_SLICE = 28;
constexpr Vector2 SHADOW_OFFSET{2, 3};

// The pills' size on this screen: a finger's 44 CSS pixels high on a touch screen, the text inside
// them never under 12 CSS pixels, however small a point is.
struct PillSizes {
  float scale = Screen::CurrentDevice().touch ? std::max(1.f, Screen::PointsForCss(THUMB_CSS) / PILL.y) : 1.f;
  Vector2 pill = PILL * scale;
  float Text(float points) const { return std::max(points * scale, Screen::PointsForCss(LEAST_TEXT_CSS)); }
};

UIImage& Image(Scene& scene, GameObject& parent, const char* name, Vector2 center, Vector2 size, SpritePtr sprite,
               Color color) {
  GameObject& object = scene.CreateObject(name, &parent);
  object.transform().localPosition = {center.x, center.y, 0};
  auto& image = object.AddComponent<UIImage>();
  image.size = size;
  image.sprite = std::move(sprite);
  image.color = color;
  // The corner size applies to pill sprites; without a sprite there is nothing to slice. Callers
  // that need a sprite stretched whole have to reset this afterwards.
  image.sliceBorder = image.sprite ? PILL_SLICE : 0;
  return image;
}

// A plain box of one colour: the background and the progress bar.
UIImage& Box(Scene& scene, GameObject& parent, const char* name, Vector2 center, Vector2 size, Color color) {
  UIImage& box = Image(scene, parent, name, center, size, nullptr, color);
  box.fillWithoutSprite = true;
  return box;
}

// Sets no position of its own, so the text stays at the default place within its parent, which
// here is a pill or badge.
UIText& Label(Scene& scene, GameObject& parent, const char* name, Vector2 size, float characterSize, Color color) {
  GameObject& object = scene.CreateObject(name, &parent);
  auto& text = object.AddComponent<UIText>();
  text.size = size;
  text.style = {characterSize, true, color, TextAlign::Center};
  // The text is no tap target, so a press on the symbol is left to the button beneath it.
  text.raycastTarget = false;
  return text;
}

// A caption's text, and its shadow first so that the text is drawn over it.
void Caption(Scene& scene, GameObject& parent, const AdvertCaption& caption) {
  auto place = [&](const std::string& name, Vector2 center, Color color) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.transform().localPosition = {center.x, center.y, 0};
    auto& text = object.AddComponent<UIText>();
    text.size = caption.size;
    text.text = caption.text;
    text.style = caption.style;
    text.style.color = color;
    text.raycastTarget = false;
  };
  // A shadow with zero alpha creates no object at all. Otherwise it has the caption's size and
  // style and differs in colour and in being shifted by 2 and 3.
  if (caption.shadow.a > 0) place(caption.name + "Shadow", caption.center + SHADOW_OFFSET, caption.shadow);
  place(caption.name, caption.center, caption.style.color);
}

}  // namespace

AdvertOverlay& AdvertOverlay::Open(Scene& scene, std::weak_ptr<LocalAdvertService> service, std::string placementId) {
  GameObject& object = scene.CreateObject(OBJECT_NAME);
  auto& overlay = object.AddComponent<AdvertOverlay>();
  overlay._service = std::move(service);
  overlay._placementId = std::move(placementId);
  // Must be set before Build, which ends by showing the countdown worked out from this time.
  overlay._openedAt = Time::Now();
  // If the service is already gone nothing is built and _length stays 0, so the next Update closes
  // the overlay.
  if (auto owner = overlay._service.lock()) overlay.Build(*owner);
  return overlay;
}

void AdvertOverlay::Build(const LocalAdvertService& service) {
  Scene& scene = *gameObject().OwnerScene();
  const LocalAdvertService::Options& options = service.options();
  const LocalAdvertService::Colors& colors = options.colors;
  _length = options.advertSeconds;
  _builtForScreen = Screen::Revision();
  SpritePtr pill = Resources::LoadSprite(options.buttonImage);

  // The picture takes every tap, so nothing underneath is touched while it plays.
  GameObject& root = gameObject();
  Box(scene, root, "AdvertBackground", {Width() / 2, Height() / 2}, {Width(), Height()}, colors.background);
  Image(scene, root, "AdvertPicture", {Width() / 2, Height() / 2}, {Width(), Height()},
        Resources::LoadSprite(Screen::IsPortrait() && !options.advertImageUpright.empty() ? options.advertImageUpright
                                                                                          : options.advertImage),
        Color::White());
  if (options.captions)
    for (const AdvertCaption& caption : options.captions()) Caption(scene, root, caption);

  const Rect safe = Safe();
  const PillSizes sizes;
  const Vector2 size = sizes.pill;
  const float pillY = safe.y + MARGIN + size.y / 2;
  UIImage& countdown =
      Image(scene, root, "AdvertCountdown", {safe.x + MARGIN + size.x / 2, pillY}, size, pill, colors.pillTint);
  _countdownText = &Label(scene, countdown.gameObject(), "AdvertCountdownText", {size.x - 16, size.y - 8},
                          sizes.Text(28), colors.text);

  UIImage& skip = Image(scene, root, "AdvertSkipButton", {safe.x + safe.width - MARGIN - size.y / 2 - 8, pillY},
                        {size.y + 16, size.y}, pill, colors.pillTint);
  auto& button = skip.gameObject().AddComponent<UIButton>();
  button.onClick = [this] { OnSkipClicked(); };
  Label(scene, skip.gameObject(), "AdvertSkipButtonText", {size.y, size.y - 8}, sizes.Text(30), colors.text).text =
      SKIP_SYMBOL;

  if (service.TestMode()) {
    UIImage& badge =
        Image(scene, root, "AdvertTestBadge", {Width() / 2, safe.y + MARGIN + 18}, {120, 40}, pill, colors.pillTint);
    Label(scene, badge.gameObject(), "AdvertTestBadgeText", {104, 32}, 20, colors.text).text = "TEST";
  }

  const float progressY = safe.y + safe.height - PROGRESS_HEIGHT / 2;
  Box(scene, root, "AdvertProgressTrack", {Width() / 2, progressY}, {Width(), PROGRESS_HEIGHT}, colors.progressTrack);
  _progressFill = &Box(scene, root, "AdvertProgressFill", {0, progressY}, {0, PROGRESS_HEIGHT}, colors.progressFill);
  ShowProgress(0);
}

// A phone turned while the advert plays gets the poster drawn for its new shape; the advert plays
// on from where it was, since its time is kept here and not in the pictures.
void AdvertOverlay::Rebuild() {
  Scene& scene = *gameObject().OwnerScene();
  for (const auto& child : gameObject().Children()) scene.Destroy(*child);
  // These point into the children just given up for destruction. Build sets them again; if the
  // service is gone they stay null and ShowProgress skips them.
  _countdownText = nullptr;
  _progressFill = nullptr;
  if (auto owner = _service.lock()) Build(*owner);
}

int AdvertOverlay::SecondsLeft() const {
  // Rounded up, so 4.2 seconds left reads as 5 and 0 appears only once the time is used up. The
  // lower bound keeps a late frame from giving a negative count.
  return static_cast<int>(std::ceil(std::max(0.0, _length - (Time::Now() - _openedAt))));
}

void AdvertOverlay::Update() {
  if (_closed) return;
  if (_builtForScreen != Screen::Revision()) Rebuild();
  const double played = Time::Now() - _openedAt;
  if (played >= _length) {
    // Nothing may be refreshed after this, because Close has already asked for the object's
    // destruction.
    Close(ShowResult::Finished);
    return;
  }
  ShowProgress(played);
}

void AdvertOverlay::ShowProgress(double played) {
  if (_countdownText) {
    const int left = SecondsLeft();
    // Seconds are padded to two digits: 65 gives 1:05 and 5 gives 0:05.
    _countdownText->text = fmt::format("{}:{:02}", left / 60, left % 60);
  }
  if (_progressFill) {
    // The share is held within 0 and 1, so a late frame can't push the bar past the screen.
    const float width = Width() * static_cast<float>(std::clamp(played / _length, 0.0, 1.0));
    _progressFill->size.x = width;
    // The box grows around its centre, so the centre moves along to keep the left edge at 0: half
    // way through on a 720 wide screen the width is 360 and the centre 180.
    _progressFill->gameObject().transform().localPosition.x = width / 2;
  }
}

// Reached with _closed still false when the object goes without Close, for example with its
// screen. The service must still be told, or it would go on believing that an advert is showing.
void AdvertOverlay::OnDestroy() {
  if (_closed) return;
  _closed = true;
  if (auto service = _service.lock()) service->AdvertClosed(_placementId, ShowResult::Failed);
}

void AdvertOverlay::Close(ShowResult result) {
  if (_closed) return;
  // Set before the object is destroyed, so that OnDestroy finds the report already made and does
  // not send a second one as Failed.
  _closed = true;
  // The service queues the news for its listeners instead of calling them here, so no listener
  // code runs in the middle of closing.
  if (auto service = _service.lock()) service->AdvertClosed(_placementId, result);
  gameObject().OwnerScene()->Destroy(gameObject());
}

}  // namespace Engine

#include "layouts/OutOfChipsOffer.h"

#include <string>

#include "assets/AssetNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/LayoutKit.h"
#include "layouts/ScreenArrangement.h"
#include "layouts/TypeScale.h"
#include "screens/OutOfChipsPanel.h"

namespace Brimvale {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

constexpr Vector2 PANEL{700, 230};
constexpr Vector2 OFFER_BUTTON{220, 88};
constexpr Vector2 BACK_BUTTON{170, LayoutKit::THUMB};
constexpr float BUTTONS_Y = 44;
const Color TITLE_COLOR = Color::FromBytes(255, 223, 120);
const Color LIGHT_TEXT = Color::FromBytes(245, 240, 225);

struct Offer {
  Engine::UIButton* button;
  Engine::UIText* caption;
  Engine::UIText* state;
};

// A button with its caption on top and the offer's state (the amount or the time left) beneath.
Offer BuildOffer(LayoutKit& kit, GameObject& panel, const std::string& name, float x, const char* sprite,
                 std::function<void()> onClick) {
  auto button = kit.Button(name, &panel, {x, BUTTONS_Y}, OFFER_BUTTON, Engine::Resources::LoadSprite(sprite),
                           std::move(onClick), 24);
  button.caption->gameObject().transform().localPosition = {0, -16, 0};
  button.caption->size = {OFFER_BUTTON.x - 24, 32};
  Engine::UIText& state = kit.Text(name + "StateText", &button.button->gameObject(), {0, 18}, {OFFER_BUTTON.x - 24, 28},
                                   {TypeScale::FINE, true, Color::White(), Engine::TextAlign::Center});
  state.raycastTarget = false;
  return {button.button, button.caption, &state};
}

}  // namespace

OutOfChipsPanel& OutOfChipsOffer::Build(LayoutKit& kit, Vector2 center, Taps taps, GameObject* parent,
                                        std::optional<Engine::Anchored> portrait) {
  auto& offer = kit.Empty("OutOfChipsOffer").AddComponent<OutOfChipsPanel>();
  Engine::UIImage& plate =
      kit.Panel("OutOfChipsPanel", parent, center, PANEL, Engine::Resources::LoadSprite(AssetNames::PANEL));
  GameObject& panel = plate.gameObject();
  if (portrait) ScreenArrangement::Place(panel, ScreenArrangement::NearestEdges(center), *portrait);
  offer.panel = &panel;
  offer.titleText = &kit.Text("OutOfChipsTitleText", &panel, {0, -80}, {620, 34},
                              {TypeScale::BODY, true, TITLE_COLOR, Engine::TextAlign::Center});
  offer.noteText = &kit.Text("OutOfChipsNoteText", &panel, {0, -46}, {680, 28},
                             {TypeScale::FINE, true, LIGHT_TEXT, Engine::TextAlign::Center});
  offer.noteText->fit = LayoutKit::AmountFit(TypeScale::FINE);
  const bool stop = taps == Taps::StopAtPanel;
  plate.raycastTarget = offer.titleText->raycastTarget = offer.noteText->raycastTarget = stop;

  const Offer freeChips = BuildOffer(kit, panel, "OutOfChipsFreeChipsButton", -215, AssetNames::BUTTON_GOLD,
                                     [&offer] { offer.OnFreeChipsClicked(); });
  freeChips.caption->style.color = Color::FromBytes(74, 34, 0);
  offer.freeChipsButton = freeChips.button, offer.freeChipsText = freeChips.caption;
  offer.freeChipsStateText = freeChips.state;
  const Offer advert = BuildOffer(kit, panel, "OutOfChipsAdvertButton", 25, AssetNames::BUTTON_GREEN,
                                  [&offer] { offer.OnWatchClicked(); });
  offer.advertButton = advert.button, offer.advertText = advert.caption, offer.advertStateText = advert.state;

  offer.backText = kit.Button(
                          "OutOfChipsBackButton", &panel, {230, BUTTONS_Y}, BACK_BUTTON,
                          Engine::Resources::LoadSprite(AssetNames::BUTTON), [&offer] { offer.OnBackClicked(); },
                          TypeScale::FINE, LayoutKit::SLATE)
                       .caption;
  return offer;
}

}  // namespace Brimvale

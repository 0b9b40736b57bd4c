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

constexpr Vector2 PANEL{450, 184};
constexpr Vector2 OFFER_BUTTON{214, 84};
constexpr float OFFER_X = 109, BUTTONS_Y = 42;
constexpr float OFFER_TEXT_WIDTH = OFFER_BUTTON.x - 20;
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
  button.caption->size = {OFFER_TEXT_WIDTH, 32};
  Engine::UIText& state = kit.Text(name + "StateText", &button.button->gameObject(), {0, 18}, {OFFER_TEXT_WIDTH, 28},
                                   {TypeScale::FINE, true, Color::White(), Engine::TextAlign::Center});
  state.raycastTarget = false;
  return {button.button, button.caption, &state};
}

}  // namespace

OutOfChipsPanel& OutOfChipsOffer::Build(LayoutKit& kit, Engine::Anchored landscape, Engine::Anchored portrait) {
  auto& offer = kit.Empty("OutOfChipsOffer").AddComponent<OutOfChipsPanel>();
  Engine::UIImage& plate = kit.Panel("OutOfChipsPanel", nullptr, landscape.At(ScreenArrangement::REFERENCE), PANEL,
                                     Engine::Resources::LoadSprite(AssetNames::PANEL));
  GameObject& panel = plate.gameObject();
  ScreenArrangement::Place(panel, landscape, portrait);
  offer.panel = &panel;
  offer.titleText = &kit.Text("OutOfChipsTitleText", &panel, {0, -62}, {PANEL.x - 40, 32},
                              {TypeScale::BODY, true, TITLE_COLOR, Engine::TextAlign::Center});
  offer.noteText = &kit.Text("OutOfChipsNoteText", &panel, {0, -30}, {PANEL.x - 40, 28},
                             {TypeScale::FINE, true, LIGHT_TEXT, Engine::TextAlign::Center});
  offer.noteText->fit = LayoutKit::AmountFit(TypeScale::FINE);

  const Offer freeChips = BuildOffer(kit, panel, "OutOfChipsFreeChipsButton", -OFFER_X, AssetNames::BUTTON_GOLD,
                                     [&offer] { offer.OnFreeChipsClicked(); });
  freeChips.caption->style.color = Color::FromBytes(74, 34, 0);
  offer.freeChipsButton = freeChips.button, offer.freeChipsText = freeChips.caption;
  offer.freeChipsStateText = freeChips.state;
  const Offer advert = BuildOffer(kit, panel, "OutOfChipsAdvertButton", OFFER_X, AssetNames::BUTTON_GREEN,
                                  [&offer] { offer.OnWatchClicked(); });
  offer.advertButton = advert.button, offer.advertText = advert.caption, offer.advertStateText = advert.state;
  return offer;
}

}  // namespace Brimvale

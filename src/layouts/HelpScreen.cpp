#include "layouts/HelpScreen.h"

#include <string>

#include "assets/AssetNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/LayoutKit.h"
#include "layouts/TableParts.h"
#include "localization/LocalizedStrings.h"
#include "screens/HelpCard.h"
#include "screens/HelpCommunityCardPlace.h"
#include "screens/HelpDealer.h"
#include "screens/HelpHandRankings.h"
#include "table/GamePace.h"

namespace Brimvale {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The table is seen a little smaller than on the real table screen, to the
// right of the hand rankings and above the instruction bar.
constexpr float VIEW_SIZE = 6;
constexpr float POINTS_PER_UNIT = Engine::Camera::SCREEN_HEIGHT / (2 * VIEW_SIZE);
constexpr Vector2 TABLE_CENTER{805, 300};
constexpr float COLUMN_WIDTH = 330;
constexpr float ROWS_TOP = 150;
constexpr float ROW_HEIGHT = 56;
constexpr float BAR_TOP = 600;
const Color SHADOW = Color::FromBytes(17, 22, 28);
const Color ROW_SHADE = Color::FromBytes(28, 35, 43);
const Color GOLD = Color::FromBytes(255, 214, 102);
const Color CREAM = Color::FromBytes(245, 240, 225);

// The camera looks at world x, z from above so that the table's centre lands on TABLE_CENTER.
Vector3 CameraPosition() {
  return {(Engine::Camera::SCREEN_WIDTH / 2 - TABLE_CENTER.x) / POINTS_PER_UNIT, 10,
          (TABLE_CENTER.y - Engine::Camera::SCREEN_HEIGHT / 2) / POINTS_PER_UNIT};
}

// The world point under a screen point of this screen's camera, at a height.
Vector3 Under(float screenX, float screenY, float height) {
  Vector3 eye = CameraPosition();
  return {eye.x + (screenX - Engine::Camera::SCREEN_WIDTH / 2) / POINTS_PER_UNIT, height,
          eye.z - (screenY - Engine::Camera::SCREEN_HEIGHT / 2) / POINTS_PER_UNIT};
}

Vector2 WorldSize(float width, float height) { return {width / POINTS_PER_UNIT, height / POINTS_PER_UNIT}; }

Engine::SpriteRenderer& Shade(LayoutKit& kit, const std::string& name, float left, float top, float width, float height,
                              Color color, int sortingOrder) {
  Engine::SpriteRenderer& quad = kit.FlatSprite(name, nullptr, nullptr, WorldSize(width, height),
                                                Under(left + width / 2, top + height / 2, 0.5f), sortingOrder);
  quad.color = color;
  quad.fillWithoutSprite = true;
  return quad;
}

// The ten hands, best first, in a column down the left edge, under their heading.
void BuildHandRankings(LayoutKit& kit) {
  constexpr int COLUMN_ORDER = 300;
  Shade(kit, "HandRankingsColumn", 0, 0, COLUMN_WIDTH, Engine::Camera::SCREEN_HEIGHT, SHADOW, COLUMN_ORDER);
  Shade(kit, "HandRankingsEdge", COLUMN_WIDTH - 3, 0, 3, Engine::Camera::SCREEN_HEIGHT, GOLD, COLUMN_ORDER + 1);
  Engine::WorldText& heading = kit.TableLabel("HandRankingsHeading", nullptr, Under(COLUMN_WIDTH / 2, 104, 0.6f),
                                              30 / POINTS_PER_UNIT, GOLD, true);
  heading.text = LocalizedStrings::HAND_RANKINGS();
  heading.sortingOrder = COLUMN_ORDER + 2;

  GameObject& view = kit.Empty("HandRankingsView");
  auto& rankings = view.AddComponent<HelpHandRankings>();
  Engine::WorldText** labels[] = {&rankings.royalFlushText,   &rankings.straightFlushText, &rankings.fourOfAKindText,
                                  &rankings.fullHouseText,    &rankings.flushText,         &rankings.straightText,
                                  &rankings.threeOfAKindText, &rankings.twoPairText,       &rankings.pairText,
                                  &rankings.highCardText};
  for (int i = 0; i < 10; ++i) {
    float top = ROWS_TOP + static_cast<float>(i) * ROW_HEIGHT;
    if (i % 2 == 0)
      Shade(kit, "Row" + std::to_string(i + 1), 0, top, COLUMN_WIDTH - 3, ROW_HEIGHT, ROW_SHADE, COLUMN_ORDER + 1);
    Engine::WorldText& label = kit.TableLabel("Rank" + std::to_string(i + 1), &view,
                                              Under(28, top + ROW_HEIGHT / 2, 0.6f), 22 / POINTS_PER_UNIT, CREAM, true);
    label.align = Engine::TextAlign::Left;
    label.sortingOrder = COLUMN_ORDER + 2;
    *labels[i] = &label;
  }
}

// The instruction bar under the table; its panel shows once the cards are dealt.
void BuildPlayerHelp(LayoutKit& kit, HelpDealer& dealer) {
  Shade(kit, "InstructionBar", COLUMN_WIDTH, BAR_TOP, Engine::Camera::SCREEN_WIDTH - COLUMN_WIDTH,
        Engine::Camera::SCREEN_HEIGHT - BAR_TOP, SHADOW, 300);
  Shade(kit, "InstructionBarEdge", COLUMN_WIDTH, BAR_TOP, Engine::Camera::SCREEN_WIDTH - COLUMN_WIDTH, 3, GOLD, 301);
  float middle = (COLUMN_WIDTH + Engine::Camera::SCREEN_WIDTH) / 2;
  Engine::UIImage& panel =
      kit.Panel("PlayerHelp", nullptr, {middle, 660}, {880, 88}, Engine::Resources::LoadSprite(AssetNames::PANEL));
  dealer.playerHelp = &panel.gameObject();
  dealer.playerHelpText =
      &kit.Text("PlayerHelpText", &panel.gameObject(), {0, 0}, {840, 60}, {26, true, GOLD, Engine::TextAlign::Center});
}

}  // namespace

void HelpScreen::Build(Engine::Scene& scene) {
  LayoutKit kit(scene);
  TableParts parts(kit);
  Engine::Camera& camera = kit.TableCamera("MainCamera", CameraPosition(), true, 0);
  camera.orthographicSize = VIEW_SIZE;
  camera.backgroundColor = SHADOW;

  parts.Felt();
  GameObject& dealerObject = kit.Empty(HelpDealer::TYPE_NAME);
  dealerObject.AddComponent<Engine::AudioSource>();
  dealerObject.AddComponent<GamePace>();
  auto& dealer = dealerObject.AddComponent<HelpDealer>();
  dealer.seats = parts.Seats();
  dealer.communityCards = &parts.Board<HelpCommunityCardPlace>();
  dealer.pokerDeck = &parts.Deck<HelpCard>();
  dealer.playerFactory = &parts.Factory();
  dealer.dealButton = &parts.DealButton();
  dealer.potText = &parts.PotLabel();
  dealer.floatingTextTemplate = &parts.FloatingTextTemplate();
  dealer.shuffleCardsSound = Engine::Resources::LoadClip(AssetNames::SHUFFLE_SOUND);
  dealer.dealCardSound = Engine::Resources::LoadClip(AssetNames::DEAL_CARD_SOUND);

  BuildHandRankings(kit);
  BuildPlayerHelp(kit, dealer);
  dealer.backButtonText =
      kit.Button(
             "BackButton", nullptr, {95, 40}, {160, 56}, Engine::Resources::LoadSprite(AssetNames::BUTTON),
             [&dealer] { dealer.OnBackClicked(); }, 22, LayoutKit::SLATE)
          .caption;
}

}  // namespace Brimvale

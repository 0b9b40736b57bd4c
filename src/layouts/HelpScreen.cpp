#include "layouts/HelpScreen.h"

#include <algorithm>
#include <string>

#include "assets/AssetNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "layouts/HelpLayout.h"
#include "layouts/LayoutKit.h"
#include "layouts/ScreenArrangement.h"
#include "layouts/TableParts.h"
#include "layouts/TypeScale.h"
#include "localization/LocalizedStrings.h"
#include "presentation/WrappedLabel.h"
#include "screens/HelpCard.h"
#include "screens/HelpCommunityCardPlace.h"
#include "screens/HelpDealer.h"
#include "screens/HelpHandRankings.h"
#include "table/GamePace.h"

namespace Brimvale {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

constexpr float COLUMN_WIDTH = 330;
constexpr float RANK_X = 28;  // a rank's left edge in the column
constexpr float ROWS_TOP = 150;
constexpr float HEADING_Y = 104;
constexpr float HEADING_UNDER_BACK = 17;  // from Back's lower edge to the heading's middle, at least
constexpr float HEADING_TO_ROWS = ROWS_TOP - HEADING_Y;
constexpr float ROW_HEIGHT = 56;
constexpr float BAR_HEIGHT = 100;
// The table sits a little high in its area: the player's plate reaches further down than the bots' labels up.
constexpr float TABLE_RAISE = 22;
// Upright: the rankings band under the player's seat, two columns of five, and the bar beneath it.
constexpr float BAND_TOP = -350;  // from the bottom edge
constexpr float BAND_HEADING = 40;
constexpr float BAND_ROW = 40;
constexpr float BAND_COLUMN = 360;
constexpr float PORTRAIT_BAR_HEIGHT = 110;
constexpr Vector2 PLAYER_HELP{880, 88};
constexpr Vector2 PORTRAIT_PLAYER_HELP{700, 88};
constexpr float PLAYER_HELP_ROW = 34;  // between the instruction's rows
constexpr float LABEL_HEIGHT = 0.6f;
const Color SHADOW = Color::FromBytes(17, 22, 28);
const Color ROW_SHADE = Color::FromBytes(28, 35, 43);
const Color GOLD = Color::FromBytes(255, 214, 102);
const Color CREAM = Color::FromBytes(245, 240, 225);
// The labels' sizes are given in points of a view twelve units high.
constexpr float LABEL_POINTS_PER_UNIT = 60;

using Region = HelpLayout::Region;
Engine::Anchored FromBottom(float x, float y, float anchorX = 0) { return {{anchorX, 1}, {x, y}}; }

void Shade(LayoutKit& kit, HelpLayout& layout, const std::string& name, Color color, int sortingOrder, Region landscape,
           Region portrait) {
  Engine::SpriteRenderer& quad = kit.FlatSprite(name, nullptr, nullptr, {1, 1}, {}, sortingOrder);
  quad.color = color;
  quad.fillWithoutSprite = true;
  layout.pieces.push_back({&quad.gameObject(), &quad, 0.5f, landscape, portrait});
}

Engine::WorldText& Label(LayoutKit& kit, HelpLayout& layout, const std::string& name, GameObject* parent, float points,
                         Color color, Engine::Anchored landscape, Engine::Anchored portrait) {
  Engine::WorldText& label = kit.TableLabel(name, parent, {}, points / LABEL_POINTS_PER_UNIT, color, true);
  layout.pieces.push_back({&label.gameObject(), nullptr, LABEL_HEIGHT, {landscape, {}}, {portrait, {}}});
  return label;
}

// The ten hands, best first, under their heading: a column down the left edge, or a band of two columns.
void BuildHandRankings(LayoutKit& kit, HelpLayout& layout) {
  constexpr int COLUMN_ORDER = 300;
  // Lying down the heading stands under Back, however tall a thumb makes it, the rows under the heading.
  const float headingY = std::max(HEADING_Y, LayoutKit::BackButtonAt().y + LayoutKit::Thumb() / 2 + HEADING_UNDER_BACK);
  const float rowsTop = headingY + HEADING_TO_ROWS;
  Shade(kit, layout, "HandRankingsColumn", SHADOW, COLUMN_ORDER,
        {Engine::Anchored::TopLeft({0, 0}), {COLUMN_WIDTH, 0}, false, true},
        {FromBottom(0, BAND_TOP), {0, -BAND_TOP - PORTRAIT_BAR_HEIGHT}, true});
  Shade(kit, layout, "HandRankingsEdge", GOLD, COLUMN_ORDER + 1,
        {Engine::Anchored::TopLeft({COLUMN_WIDTH - 3, 0}), {3, 0}, false, true},
        {FromBottom(0, BAND_TOP), {0, 3}, true});
  // Upright the heading keeps under the player's plate above it, the rows under the heading,
  // however much the plate grows.
  const float plateGrowth = TableParts::PlateGrowthDown();
  Engine::WorldText& heading = Label(kit, layout, "HandRankingsHeading", nullptr, 30, GOLD,
                                     Engine::Anchored::TopLeft({COLUMN_WIDTH / 2, headingY}),
                                     FromBottom(0, BAND_TOP + BAND_HEADING / 2 + plateGrowth, 0.5f));
  heading.text = LocalizedStrings::HAND_RANKINGS();
  heading.sortingOrder = COLUMN_ORDER + 2;

  GameObject& view = kit.Empty("HandRankingsView");
  auto& rankings = view.AddComponent<HelpHandRankings>();
  Engine::WorldText** labels[] = {&rankings.royalFlushText,   &rankings.straightFlushText, &rankings.fourOfAKindText,
                                  &rankings.fullHouseText,    &rankings.flushText,         &rankings.straightText,
                                  &rankings.threeOfAKindText, &rankings.twoPairText,       &rankings.pairText,
                                  &rankings.highCardText};
  for (int i = 0; i < 10; ++i) {
    float top = rowsTop + static_cast<float>(i) * ROW_HEIGHT;
    float column = i < 5 ? 0.f : 1.f,
          bandTop = BAND_TOP + BAND_HEADING + plateGrowth + static_cast<float>(i % 5) * BAND_ROW;
    if (i % 2 == 0)
      Shade(kit, layout, "Row" + std::to_string(i + 1), ROW_SHADE, COLUMN_ORDER + 1,
            {Engine::Anchored::TopLeft({0, top}), {COLUMN_WIDTH - 3, ROW_HEIGHT}},
            {FromBottom(0, bandTop, column * 0.5f), {BAND_COLUMN, BAND_ROW}});
    Engine::WorldText& label = Label(kit, layout, "Rank" + std::to_string(i + 1), &view, 22, CREAM,
                                     Engine::Anchored::TopLeft({RANK_X, top + ROW_HEIGHT / 2}),
                                     FromBottom(24, bandTop + BAND_ROW / 2, column * 0.5f));
    label.align = Engine::TextAlign::Left;
    label.sortingOrder = COLUMN_ORDER + 2;
    *labels[i] = &label;
  }
}

// The instruction bar under the table; its panel shows once the cards are dealt.
void BuildPlayerHelp(LayoutKit& kit, HelpLayout& layout, HelpDealer& dealer) {
  Region landscapeBar{FromBottom(COLUMN_WIDTH, -BAR_HEIGHT), {0, BAR_HEIGHT}, true};
  Region portraitBar{FromBottom(0, -PORTRAIT_BAR_HEIGHT), {0, PORTRAIT_BAR_HEIGHT}, true};
  Shade(kit, layout, "InstructionBar", SHADOW, 300, landscapeBar, portraitBar);
  landscapeBar.size.y = portraitBar.size.y = 3;
  Shade(kit, layout, "InstructionBarEdge", GOLD, 301, landscapeBar, portraitBar);
  Engine::UIImage& panel =
      kit.Panel("PlayerHelp", nullptr, {}, PLAYER_HELP, Engine::Resources::LoadSprite(AssetNames::PANEL));
  Engine::Arrangement& place =
      ScreenArrangement::Place(panel.gameObject(), FromBottom(COLUMN_WIDTH / 2, -BAR_HEIGHT / 2, 0.5f),
                               FromBottom(0, -PORTRAIT_BAR_HEIGHT / 2, 0.5f));
  place.landscapeSize = PLAYER_HELP, place.portraitSize = PORTRAIT_PLAYER_HELP;
  place.Apply();
  dealer.playerHelp = &panel.gameObject();
  // The instruction breaks into a second row where one at the least size that reads is too wide.
  const float words = TypeScale::Readable(TypeScale::BODY);
  dealer.playerHelpText =
      &kit.WrappedText("PlayerHelpText", &panel.gameObject(), {0, 0}, PLAYER_HELP - Vector2{40, 28}, 2,
                       std::max(PLAYER_HELP_ROW, words * 1.2f), {words, true, GOLD, Engine::TextAlign::Center});
  for (Engine::UIText* row : dealer.playerHelpText->rows) {
    row->fit.minSize = TypeScale::Least();
    // The rows keep to the panel, which is narrower upright; they stand where the label puts them.
    Engine::Arrangement& rowSize = ScreenArrangement::Place(row->gameObject(), {}, {});
    rowSize.fromParent = true;
    rowSize.landscapeSize = PLAYER_HELP - Vector2{40, 28},
    rowSize.portraitSize = PORTRAIT_PLAYER_HELP - Vector2{40, 28};
    rowSize.Apply();
  }
}

}  // namespace

void HelpScreen::Build(Engine::Scene& scene) {
  LayoutKit kit(scene);
  TableParts parts(kit);
  Engine::Camera& camera = kit.TableCamera("MainCamera", {0, 10, 0}, true, 0);
  camera.backgroundColor = SHADOW;
  auto& layout = kit.Empty("HelpLayout").AddComponent<HelpLayout>();
  layout.camera = &camera;
  // Lying down, the table's centre lies midway right of the column and above the bar.
  layout.landscapeTableCenter = {{0.5f, 0.5f}, {COLUMN_WIDTH / 2, -BAR_HEIGHT / 2 - TABLE_RAISE}};
  layout.columnWidth = COLUMN_WIDTH;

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
  layout.potText = dealer.potText;
  layout.floatingText = dealer.floatingTextTemplate->GetComponent<Engine::WorldText>();
  dealer.shuffleCardsSound = Engine::Resources::LoadClip(AssetNames::SHUFFLE_SOUND);
  dealer.dealCardSound = Engine::Resources::LoadClip(AssetNames::DEAL_CARD_SOUND);

  BuildHandRankings(kit, layout);
  BuildPlayerHelp(kit, layout, dealer);
  dealer.backButtonText = kit.Button(
                                 "BackButton", nullptr, LayoutKit::BackButtonAt(), LayoutKit::BackButtonSize(),
                                 Engine::Resources::LoadSprite(AssetNames::BUTTON),
                                 [&dealer] { dealer.OnBackClicked(); }, TypeScale::Least(), LayoutKit::SLATE)
                              .caption;
}

}  // namespace Brimvale

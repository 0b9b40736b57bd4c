#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CommunityCards.h"
#include "cards/IPeekDealer.h"
#include "cards/PokerDeck.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/MoveTowards.h"
#include "support/HeadlessApp.h"
#include "support/ScopedServices.h"
#include "support/Taps.h"
#include "support/TemporaryFolder.h"

namespace Brimvale::Testing {

// A resource root holding the 70 images of the card sheet and an English language file.
class CardResources {
 public:
  static constexpr const char* NOT_ENOUGH_FUNDS_TEXT = "Not enough chips";

  CardResources() {
    std::filesystem::create_directories(_folder / "Textures/Cards");
    for (int i = 0; i < 70; ++i) WritePng(_folder / ("Textures/Cards/Cards_" + std::to_string(i) + ".png"));
    std::filesystem::create_directories(_folder / "Localization");
    std::ofstream(_folder / "Localization/English") << "NOT_ENOUGH_FUNDS," << NOT_ENOUGH_FUNDS_TEXT << "\n";
    Engine::Resources::SetRoot(_folder.Path());
  }
  ~CardResources() { Engine::Resources::SetRoot(BRIMVALE_DEFAULT_RESOURCES); }

  void RemoveImage(const std::string& name) { std::filesystem::remove(_folder / ("Textures/Cards/" + name + ".png")); }
  // The four-colour faces, told apart from the sheet's by their width of two pixels.
  void AddFourColourFaces() {
    std::filesystem::create_directories(_folder / "Textures/CardsFourColour");
    for (int i = 0; i < 52; ++i)
      WritePng(_folder / ("Textures/CardsFourColour/Cards_" + std::to_string(i) + ".png"), 2);
  }

 private:
  // A one-pixel-high PNG header of the given width (only the header is read without a real backend).
  static void WritePng(const std::filesystem::path& file, unsigned char width = 1) {
    static constexpr unsigned char PNG[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00,
        0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03,
        0xfd, 0xfb, 0x5e, 0x6b, 0x2b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    std::string bytes(reinterpret_cast<const char*>(PNG), sizeof PNG);
    bytes[19] = static_cast<char>(width);
    std::ofstream(file, std::ios::binary) << bytes;
  }

  TemporaryFolder _folder;
};

// Stands in for the table dealer: answers peeking's questions as told and records what it was asked to do.
class RecordingPeekDealer : public Engine::ComponentOf<RecordingPeekDealer>, public IPeekDealer {
 public:
  struct Message {
    Engine::Vector3 position;
    std::string text;
  };

  bool enoughMoney = true;
  std::array<bool, 5> hiddenCommunityCards{};  // true while that card waits on the pile
  std::vector<std::string> actions;            // "pays hole card", "pays community card", "moves 3"
  std::vector<Message> messages;

  bool HumanPlayerHasEnoughMoneyToSeeCard(bool) override { return enoughMoney; }
  std::string HumanPlayerPaysToSeeCard(bool communityCard) override {
    actions.push_back(communityCard ? "pays community card" : "pays hole card");
    return communityCard ? "$40" : "$20";
  }
  bool HasCommunityCardBeenDealed(int index) override {
    return !hiddenCommunityCards.at(static_cast<std::size_t>(index));
  }
  void MoveCommunityCard(int index) override {
    actions.push_back("moves " + std::to_string(index));
    hiddenCommunityCards.at(static_cast<std::size_t>(index)) = false;
  }
  void GenerateFloatingMessage(Engine::Vector3 position, std::string message) override {
    messages.push_back({position, std::move(message)});
  }
};

// The objects of the test table.
struct CardTable {
  Engine::Camera* camera = nullptr;
  Engine::GameObject* cardTemplate = nullptr;
  PokerDeck* deck = nullptr;
  CommunityCards* board = nullptr;
  std::array<Engine::GameObject*, 5> places{};  // touchable, each above its pocket
  RecordingPeekDealer* dealer = nullptr;
};

// A table screen in miniature: camera looking down from 10 units, the deck,
// the board with its five touchable places, and optionally a dealer. The places
// are bare hit shapes here; the table's tests give them the table's behaviour.
class CardTableTest : public testing::Test {
 protected:
  static constexpr Engine::Vector3 DECK_POSITION{-6, 0, 3};
  static constexpr Engine::Color FRONT_TINT{0.8f, 0.6f, 0.4f, 0.9f};
  static constexpr Engine::Color BACK_TINT{0.6f, 1.0f, 0.2f, 0.7f};

  void SetUp() override { UseShuffleSeed(1); }

  void UseShuffleSeed(std::int64_t seed) {
    ShuffleSeed() = seed;
    _services.UseTickCount([] { return ShuffleSeed(); });
  }

  CardTable& Open(bool withDealer = true) {
    _app.Open("CardTable", [this, withDealer](Engine::Scene& scene) { Build(scene, withDealer); });
    _app.app.RunFrames(1);  // every card starts
    return _table;
  }

  // A mouse click on the table at a world point, and the frame it happens in.
  void Tap(Engine::Vector3 world) { TestSupport::TapWorld(_app.app, world, *_table.camera); }

  // Takes the top card off the deck and lays it, still face down, at a seat.
  Card& DealToSeat(Engine::Vector3 seat) {
    Card& card = _table.deck->Deal();
    card.transform().SetPosition(seat);
    return card;
  }

  // Called once the five places exist, before any object starts.
  virtual void OnPlacesBuilt() {}

  ScopedServices _services;
  TestSupport::HeadlessApp _app;
  CardResources _resources;
  CardTable _table;

 private:
  static std::int64_t& ShuffleSeed() {
    static std::int64_t seed = 0;
    return seed;
  }

  void Build(Engine::Scene& scene, bool withDealer) {
    Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform().localPosition = {0, 10, 0};
    _table.camera = &cameraObject.AddComponent<Engine::Camera>();
    _table.camera->isMain = true;

    _table.cardTemplate = &BuildCardTemplate(scene);
    Engine::GameObject& deckObject = scene.CreateObject("Deck");
    deckObject.transform().localPosition = DECK_POSITION;
    _table.deck = &deckObject.AddComponent<PokerDeck>();
    _table.deck->cardTemplate = _table.cardTemplate;

    Engine::GameObject& boardObject = scene.CreateObject("Board");
    _table.board = &boardObject.AddComponent<CommunityCards>();
    const char* pocketNames[] = {"Pocket1", "Pocket2", "Pocket3", "Pocket4", "Pocket5"};
    for (int i = 0; i < 5; ++i) {
      Engine::Vector3 where{-3.f + 1.5f * static_cast<float>(i), 0, 0};
      scene.CreateObject(pocketNames[i], &boardObject).transform().localPosition = where;
      Engine::GameObject& place = scene.CreateObject("Place" + std::to_string(i + 1));
      place.transform().localPosition = where;
      place.AddComponent<Engine::BoxCollider>().size = {1, 0.02f, 1.4f};
      _table.places[static_cast<std::size_t>(i)] = &place;
    }
    OnPlacesBuilt();

    if (withDealer) _table.dealer = &scene.CreateObject("Dealer").AddComponent<RecordingPeekDealer>();
  }

  // The card as the table screen makes it: lying face down in the deck shows
  // "Back"; turned over about its own x axis it shows "Front" upright.
  static Engine::GameObject& BuildCardTemplate(Engine::Scene& scene) {
    Engine::GameObject& card = scene.CreateObject("Card");
    card.SetActive(false);
    card.AddComponent<Card>();
    card.AddComponent<MoveTowards>();
    card.AddComponent<Engine::BoxCollider>().size = {1, 1.4f, 0.02f};
    Engine::GameObject& front = scene.CreateObject("Front", &card);
    front.transform().localRotation = Engine::Quaternion::Euler(0, 180, 0);
    auto& frontRenderer = front.AddComponent<Engine::SpriteRenderer>();
    frontRenderer.size = {1, 1.4f};
    frontRenderer.color = FRONT_TINT;
    Engine::GameObject& back = scene.CreateObject("Back", &card);
    auto& backRenderer = back.AddComponent<Engine::SpriteRenderer>();
    backRenderer.size = {1, 1.4f};
    backRenderer.color = BACK_TINT;
    return card;
  }
};

}  // namespace Brimvale::Testing

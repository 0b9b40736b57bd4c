// holdem-photos: review screenshots of the table (see USAGE).
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "cards/Card.h"
#include "cards/CommunityCards.h"
#include "commandline/CommandLineProgram.h"
#include "commandline/OptionParser.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UIButton.h"
#include "layouts/Screens.h"
#include "platform/sdl/OffscreenPlatform.h"
#include "table/HandHistoryPanel.h"
#include "table/HoldemPokerDealer.h"
#include "table/Seat.h"

namespace {

constexpr const char* USAGE = R"(Usage: holdem-photos DIR
Plays the table with the real renderer drawing offscreen and saves the moments worth reviewing into DIR:
the deal, the first hint at peeking, a peeked card, the raise panel, the hand-rankings view, the question Back asks during a hand
a showdown with side pots and the hand history beside it.

  --help                show this help
)";

using Brimvale::HoldemPokerDealer;

class PhotoSession {
 public:
  PhotoSession(Engine::OffscreenPlatform& platform, std::filesystem::path folder)
      : _platform(platform), _app(platform), _folder(std::move(folder)) {
    _app.OpenScreen("HoldemPoker");
  }

  HoldemPokerDealer& Dealer() { return *_app.CurrentScene()->FindObjectOfType<HoldemPokerDealer>(); }
  Brimvale::HandHistoryPanel& HandHistory() {
    return *_app.CurrentScene()->FindObjectOfType<Brimvale::HandHistoryPanel>();
  }
  void Run(double seconds) { _app.RunSeconds(seconds); }
  bool RunUntil(const std::function<bool()>& done, double limitSeconds) {
    for (double t = 0; t < limitSeconds; t += Engine::Application::FIXED_STEP) {
      if (done()) return true;
      _app.Frame(Engine::Application::FIXED_STEP);
    }
    return done();
  }
  bool HumanToAct() { return Dealer().foldButton->interactable; }
  void Press(Engine::UIButton* button) {
    if (button->interactable) button->Click();
    _app.Frame(Engine::Application::FIXED_STEP);
  }
  void Tap(Engine::Vector3 world) {
    Engine::Input::InjectTap(Engine::Camera::Main()->WorldToScreenPoint(world));
    _app.Frame(Engine::Application::FIXED_STEP);
  }
  // Drawing is only needed for the photos; searching for a moment runs undrawn.
  void Drawing(bool on) { _app.SetRendering(on); }
  void Photo(const std::string& name) {
    _app.SetRendering(true);
    _app.Frame(Engine::Application::FIXED_STEP);
    _platform.SavePng(_folder / (name + ".png"));
    std::cout << "saved " << (_folder / (name + ".png")).string() << std::endl;
  }

 private:
  Engine::OffscreenPlatform& _platform;
  Engine::Application _app;
  std::filesystem::path _folder;
};

bool ShowsSidePotShowdown(HoldemPokerDealer& dealer) {
  if (!dealer.potManager.HasSidePots()) return false;
  int winners = 0;
  for (auto& pot : dealer.potManager.Pots()) winners += static_cast<int>(pot->Winners().size());
  return winners > 0 && dealer.nextRoundButton->interactable;
}

int TakePhotos(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  Engine::Preferences::Use(std::make_unique<Engine::MemoryPreferences>());
  Engine::Random::Seed(11);
  Brimvale::RegisterScreens();
  Engine::OffscreenPlatform platform(1280, 720, Engine::Resources::Root() / "Fonts");
  PhotoSession session(platform, folder);

  session.Run(6.4);
  session.Photo("table-deal");

  if (!session.RunUntil([&] { return session.HumanToAct(); }, 60)) {
    std::cerr << "the human's turn never came\n";
    return 1;
  }
  session.Photo("table-peek-hint");
  auto* peeked = dynamic_cast<Brimvale::Card*>(session.Dealer().GetSeat(1).FirstCard());
  if (peeked) session.Tap(peeked->transform().Position());
  session.Tap(session.Dealer().communityCards->Pocket5->transform().Position());
  session.Run(0.5);
  session.Photo("table-peek");

  HoldemPokerDealer& dealer = session.Dealer();
  session.Press(dealer.raiseButton);
  session.Press(dealer.increasePotButton);
  session.Press(dealer.increasePotButton);
  session.Photo("table-raise-panel");
  dealer.OnHandRankingsClicked();
  session.Run(0.1);
  session.Photo("table-hand-rankings");
  dealer.OnBackClicked();
  session.Press(dealer.cancelButton);
  dealer.OnBackClicked();
  session.Run(0.1);
  session.Photo("table-leave-question");
  dealer.OnStayClicked();

  // Call everything until a hand ends in a showdown with side pots.
  session.Drawing(false);
  for (int hand = 0; hand < 300; ++hand) {
    bool shown = session.RunUntil(
        [&] {
          HoldemPokerDealer& d = session.Dealer();
          if (ShowsSidePotShowdown(d)) return true;
          if (d.nextRoundButton->interactable) {
            d.nextRoundButton->Click();
            return false;
          }
          if (session.HumanToAct()) {
            if (d.checkButton->interactable)
              d.checkButton->Click();
            else
              d.callButton->Click();
          }
          return false;
        },
        120);
    if (shown) {
      session.Run(0.3);  // the amounts on their way to the winners
      session.Photo("table-showdown-side-pots");
      session.HandHistory().OnHistoryClicked();
      session.Run(0.5);  // slid in
      session.Photo("table-hand-history");
      session.Press(session.HandHistory().nextPageButton);
      session.Photo("table-hand-history-older");
      return 0;
    }
  }
  std::cerr << "no showdown with side pots came up\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder;
  Brimvale::OptionParser options;
  options.Argument("DIR", [&](const std::string& v) { folder = v; });
  return Brimvale::CommandLineProgram("holdem-photos", USAGE)
      .Run(options, Brimvale::CommandLineProgram::Arguments(argc, argv), [&] { return TakePhotos(folder); });
}

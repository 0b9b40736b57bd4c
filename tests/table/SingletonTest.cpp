// The one controller of the open screen, found again after every change of screen.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "support/HeadlessApp.h"
#include "table/Singleton.h"

namespace Brimvale {
namespace {

class Probe : public Engine::ComponentOf<Probe>, public Singleton<Probe> {
 public:
  static constexpr const char* TYPE_NAME = "Probe";
};

TEST(SingletonTest, EachVisitOfAScreenFindsItsOwnInstanceOrMakesOne) {
  TestSupport::HeadlessApp headless;
  auto withProbe = [](Engine::Scene& scene) { scene.CreateObject("Controller").AddComponent<Probe>(); };
  headless.Open("ProbeScreen", withProbe);
  Probe& first = Probe::Instance();
  EXPECT_EQ(&first, headless.app.CurrentScene()->FindObjectOfType<Probe>());
  EXPECT_EQ(&Probe::Instance(), &first);

  headless.Open("ProbeScreen", withProbe);
  Probe& second = Probe::Instance();
  EXPECT_EQ(&second, headless.app.CurrentScene()->FindObjectOfType<Probe>()) << "the closed screen's is gone";

  headless.Open("NoProbe", [](Engine::Scene&) {});
  Probe& made = Probe::Instance();
  EXPECT_EQ(made.gameObject().Name(), "Probe");
  EXPECT_EQ(headless.app.CurrentScene()->FindObject("Probe"), &made.gameObject());
  EXPECT_EQ(&Probe::Instance(), &made);
}

}  // namespace
}  // namespace Brimvale

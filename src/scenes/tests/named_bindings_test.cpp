// The controls the scenes place that call a method by name (UIButtonEx, the volume knobs, the
// panel's buttons) each name a method their target answers: a misspelt name would otherwise do
// nothing at the press, silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "src/cabinet/game_button.h"
#include "src/cabinet/ui_button_ex.h"
#include "src/cabinet/ui_volume_knob.h"
#include "src/core/scene_names.h"
#include "src/scenes/tests/game_scene_fixture.h"

namespace bv::game {
namespace {

// True when at least one component of the target answers the method; a null target answers
// nothing.
bool answers(const GameObject* target, const std::string& method) {
  return target && std::ranges::any_of(target->components(),
                                       [&](const auto& c) { return c->answers(method); });
}

// "control -> target.method" for every binding in the loaded scene whose target has no such
// method.
std::vector<std::string> unanswered_bindings() {
  // Collects failures instead of stopping at the first, so a single run lists each broken binding
  // of the scene.
  std::vector<std::string> out;
  const auto check = [&out](const Component& control, const GameObject* target,
                            const std::string& method) {
    // A control without a target is reported as well, in the form "Knob -> nothing.Method".
    if (answers(target, method)) return;
    out.push_back(control.game_object().name + " -> " + (target ? target->name : "nothing") + "." +
                  method);
  };
  std::vector<UIButtonEx*> controls;
  World::components(controls, true);
  for (const auto* c : controls) check(*c, c->Target.get(), c->Method);
  std::vector<UIVolumeKnob*> knobs;
  World::components(knobs, true);
  for (const auto* k : knobs) check(*k, k->EventReceiver.get(), k->EventFunction);
  std::vector<GameButton*> buttons;
  World::components(buttons, true);
  // These buttons carry no method name of their own. The two names are fixed here, and the one
  // object in `Notify` has to answer both, so a button with a bad target adds two entries.
  for (const auto* b : buttons) {
    check(*b, b->Notify.get(), "OnPressButton");
    check(*b, b->Notify.get(), "OnReleaseButton");
  }
  return out;
}

// Takes a scene name as its parameter, so each scene gets a fresh world and a result of its own.
class NamedBindingsTest : public GameSceneFixture,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(NamedBindingsTest, EveryMethodTheSceneCallsByNameExists) {
  World::load_scene(GetParam());
  step(2);
  // Without this a scene that failed to load would pass, having no controls to complain about.
  ASSERT_EQ(World::scene_name(), GetParam());
  // Compared with an empty list rather than tested for emptiness, so a failure prints the bindings
  // at fault.
  EXPECT_EQ(unanswered_bindings(), std::vector<std::string>{});
}

// A scene is checked only if its name is listed here; a new one has to be added by hand.
INSTANTIATE_TEST_SUITE_P(Scenes, NamedBindingsTest,
                         ::testing::Values(kStartSceneName, kGameSceneName, kHelpSceneName,
                                           kHighScoresSceneName, kShopSceneName, kAdvertSceneName));

// Kept apart from the parameterised fixture so that the test below runs once, on the game scene.
class BindingCheckTest : public GameSceneFixture {};

// Checks the checker: it breaks one binding on purpose and expects that one, and no other, to be
// reported.
TEST_F(BindingCheckTest, AMisspeltMethodNameIsCaught) {
  load_game_scene();
  std::vector<UIButtonEx*> controls;
  World::components(controls, true);
  ASSERT_FALSE(controls.empty());
  // The scene must start with no unanswered binding, or the single entry expected at the end would
  // prove nothing.
  ASSERT_EQ(unanswered_bindings(), std::vector<std::string>{});
  UIButtonEx& control = *controls.front();
  // The reference is to the live control, so the next scan sees the altered name: "Close" would
  // become "Closes".
  control.Method += "s";
  const std::string target = control.Target.get() ? control.Target.get()->name : "nothing";
  EXPECT_EQ(unanswered_bindings(), std::vector<std::string>{control.game_object().name + " -> " +
                                                            target + "." + control.Method});
}

}  // namespace
}  // namespace bv::game

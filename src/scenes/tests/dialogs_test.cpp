/*
 * Drives the rating prompt and the alert box through the real game scene. Saved settings are
 * written first, the scene is loaded, and buttons are clicked by object name; results are read
 * from the settings and from static state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/settings/settings_store.h"
#include "engine/widgets/ui_button.h"
#include "src/cabinet/alert.h"
#include "src/core/cycle_flags.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/rate_this.h"
#include "src/scenes/tests/game_scene_fixture.h"

namespace bv::game {
namespace {

class DialogsTest : public GameSceneFixture {
 protected:
  // ASSERT_TRUE needs a function that returns void. The named object must exist, as it is used
  // without a check.
  static void click(const char* name) {
    ASSERT_TRUE(World::find(name)->get_component<bv::UIButton>()->click()) << name;
  }
  // The flag is tested first, so the dialog is looked up only when it should be there.
  static bool prompt_shown() {
    return RateThis::isRateThisShowing() && World::find("RateThisDialog")->active_self();
  }
};

TEST_F(DialogsTest, ThePromptShowsAfterMoreThanFiveRunsUnlessAnswered) {
  struct Case {
    int run_count, rated, never;
    bool shows;
  };
  for (auto [runs, rated, never, shows] :
       {Case{5, 0, 0, false}, Case{6, 0, 0, true}, Case{9, 1, 0, false}, Case{9, 0, 1, false}}) {
    auto& settings = SettingsStore::get();
    settings.set_int("RunCount", runs);
    settings.set_int("Rated", rated);
    settings.set_int("NeverRate", never);
    load_game_scene();
    EXPECT_EQ(prompt_shown(), shows) << runs << " runs, rated " << rated << ", never " << never;
  }
}

TEST_F(DialogsTest, LaterStartsTheCountAgainAndYesOrNoAreRemembered) {
  auto& settings = SettingsStore::get();
  settings.set_int("RunCount", 6);
  load_game_scene();
  ASSERT_TRUE(prompt_shown());
  click("RateLater");
  EXPECT_FALSE(prompt_shown());
  EXPECT_EQ(settings.get_int("RunCount", -1), 0);
  // Later set the count to 0, so the prompt stays away for runs 1 to 5 and returns at 6.
  for (int run = 1; run <= 6; ++run) {
    RateThis::BumpRunCount();
    load_game_scene();
    EXPECT_EQ(prompt_shown(), run == 6) << run;
  }
  click("RateYes");
  EXPECT_EQ(settings.get_int("Rated", 0), 1);
  load_game_scene();
  EXPECT_FALSE(prompt_shown());
}

TEST_F(DialogsTest, TheAlertHoldsTheFlowUntilAButtonAndASecondOneOpensNothing) {
  load_game_scene();
  // The first run's welcome pop-up and what follows it (the GC reseed) are over.
  for (int frame = 0; frame < 10 * 60 && CycleFlags::PauseFlow; ++frame) step();
  // The wait is capped at 600 frames, so a flow that stays paused fails here instead of hanging.
  ASSERT_FALSE(CycleFlags::PauseFlow);
  // The call returns 0 at once; the answer arrives later in Alert::Pressed.
  EXPECT_EQ(Alert::AlertUser("Title", "Text", "One", "Two"), 0);
  step();
  ASSERT_TRUE(Alert::showing());
  EXPECT_TRUE(CycleFlags::PauseFlow);
  EXPECT_EQ(Alert::box()->LabelDesc->text, "Text");
  EXPECT_EQ(Alert::AlertUser("Other", "", "", ""), 0);
  EXPECT_EQ(Alert::box()->LabelTitle->text, "Title") << "the first box stays";
  click("AlertButton2");
  step();
  EXPECT_EQ(Alert::Pressed, 2);
  EXPECT_FALSE(Alert::showing());
  EXPECT_FALSE(CycleFlags::PauseFlow);
  // The box stops showing first; one frame later its object is gone too.
  step();
  EXPECT_EQ(World::find("AlertGUI"), nullptr);
  // A new box starts unanswered.
  EXPECT_EQ(Alert::AlertUser("Again", "", "One", "Two"), 0);
  // Pressed was 2 from the last box and must be cleared.
  EXPECT_EQ(Alert::Pressed, 0);
}

}  // namespace
}  // namespace bv::game

/*
 * Drives the free-games count and the multiplier meter through their static calls and checks the
 * values returned, the labels shown and what the store would give back after a crash. Each test
 * builds its objects with a make_ helper, then runs World::flush() and one step() before it uses a
 * meter. A value that the meter has to read at its start is therefore stored before the helper is
 * called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/basegame/tests/game_fixture.h"
#include "src/core/cycle_flags.h"
#include "src/extras/free_games.h"
#include "src/extras/gc_multiplier.h"

namespace bv::game {
namespace {

class ExtrasTest : public GameTest {
 protected:
  FreeGames& make_free_games() {
    auto& meter = make_meter<FreeGames>("FreeGames");
    auto& panel = World::create("FreeGamesPanel");
    meter.SpriteDisplayBot = &World::create("Bottom", &panel).add_component<Label>();
    meter.RedOverlay = &World::create("RedOverlay");
    return meter;
  }
  // Cherries and Chime stay unset: the tests check only the three numbers and whether the panel is
  // shown.
  GCMultiplier& make_multiplier() {
    auto& gc = make_meter<GCMultiplier>("GCMultiplier");
    auto& panel = World::create("GCWin");
    auto& win = panel.add_component<GCWin>();
    win.BaseWin = &World::create("Base", &panel).add_component<Label>();
    win.MultWin = &World::create("Mult", &panel).add_component<Label>();
    win.FinalWin = &World::create("Final", &panel).add_component<Label>();
    gc.GCWinObject = &win;
    return gc;
  }
  // The panel is reached as the bottom label's parent, so make_free_games() must hang that label
  // directly under it.
  static bool mode_shown(const FreeGames& f) {
    return f.RedOverlay->active_self() && f.SpriteDisplayBot->game_object().parent()->active_self();
  }
};

TEST_F(ExtrasTest, FreeGamesStayWithinNoneAndNineThousandAndShowTheirMode) {
  store("FreeGames", 3);
  auto& free_games = make_free_games();
  World::flush();
  step();
  EXPECT_EQ(FreeGames::ValueGet(), 3);
  EXPECT_TRUE(mode_shown(free_games)) << "a restart with free games shows the overlay at once";
  EXPECT_TRUE(CycleFlags::StakeLocked) << "free games play at the stake they were won with";
  EXPECT_EQ(free_games.SpriteDisplayBot->text, "3");
  EXPECT_EQ(FreeGames::ValueAdj(-3), 0);
  EXPECT_FALSE(mode_shown(free_games));
  EXPECT_FALSE(CycleFlags::StakeLocked);
  EXPECT_EQ(FreeGames::ValueAdj(-1), 0);
  EXPECT_EQ(after_crash("FreeGames"), 0);
  // 8999 + 5 would be 9004, so the 9000 returned is the cap.
  FreeGames::ValueSetNOSHOW(8999);
  EXPECT_EQ(FreeGames::ValueAdj(5), 9000);
  // The count was 9000 just before, so the 0 read back comes from this call raising -4 to 0.
  FreeGames::ValueSetNOSHOW(-4);
  EXPECT_EQ(after_crash("FreeGames"), 0);
}

TEST_F(ExtrasTest, TheFreeGamesAwardCountsUpOnBothLabelsAndEndsOnTheTotal) {
  auto& free_games = make_free_games();
  World::flush();
  step();
  auto& holder = World::create("Holder").add_component<Label>();
  {
    // No frame passes between this block and the check for 12, so Award has to store the full
    // total before its first wait.
    MeterChange change;
    holder.start_routine(FreeGames::Award(change, 12, nullptr, nullptr));
  }
  EXPECT_EQ(after_crash("FreeGames"), 12) << "stored and saved once, at the start";
  std::vector<std::string> shown{free_games.SpriteDisplay->text};
  for (int frame = 0; frame < 200; ++frame) {
    step();
    const std::string& text = free_games.SpriteDisplay->text;
    // Only a change of text is recorded, and an empty label is passed over, so a blank between two
    // numbers does not break the expected run from 0 to 12.
    if (!text.empty() && text != shown.back()) shown.push_back(text);
    EXPECT_TRUE(text.empty() || text == free_games.SpriteDisplayBot->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                             "11", "12"}));
  EXPECT_TRUE(mode_shown(free_games));
}

TEST_F(ExtrasTest, TheMultiplierClampsBySetterAndShowsItsWinPanel) {
  auto& gc = make_multiplier();
  World::flush();
  step();
  GCMultiplier::ValueSetNOSHOW(250);
  EXPECT_EQ(after_crash("GCMultiplier"), 200);
  GCMultiplier::ValueSet(250);
  EXPECT_EQ(after_crash("GCMultiplier"), 250);
  // ValueSet leaves the label alone, so the "300" expected below can only come from ValueAdj,
  // which shows the value even when the limit swallows the step.
  GCMultiplier::ValueSet(300);
  EXPECT_EQ(GCMultiplier::ValueAdj(1), 300);
  EXPECT_EQ(gc.SpriteDisplay->text, "300");
  GCMultiplier::DoGCWonAnim(40, 9, 360);
  const GCWin& panel = *gc.GCWinObject;
  EXPECT_TRUE(panel.game_object().active_self());
  EXPECT_EQ(panel.BaseWin->text, "40");
  EXPECT_EQ(panel.MultWin->text, "9");
  EXPECT_EQ(panel.FinalWin->text, "360");
  // At 60 frames a second 3.5 s is 210 frames: the panel is still up after 209 (about 3.48 s) and
  // gone after one more.
  step(209);
  EXPECT_TRUE(panel.game_object().active_self());
  step();
  EXPECT_FALSE(panel.game_object().active_self()) << "hidden 3.5 s later";
}

TEST_F(ExtrasTest, TheMultiplierIsReadBackAtStart) {
  store("GCMultiplier", 9);
  auto& gc = make_multiplier();
  World::flush();
  step();
  EXPECT_EQ(GCMultiplier::ValueGet(), 9);
  EXPECT_EQ(gc.SpriteDisplay->text, "9");
}

}  // namespace
}  // namespace bv::game

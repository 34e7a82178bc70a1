#include "src/features/top_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/cabinet/buttons.h"
#include "src/core/game_settings.h"
#include "src/extras/free_games.h"
#include "src/features/reel_window.h"
#include "src/features/tests/top_game_fixture.h"
#include "src/persist/secured_player_prefs.h"
#include "src/scenes/register.h"

namespace bv::game {
namespace {

using TopGameTest = TopGameFixture;

bool spin_flag() {
  return Buttons::Inputs[button_index(Button::Spin)];
}

TEST_F(TopGameTest, FewerThanThreeLeadingSymbolsStartNothing) {
  load_game_scene();
  EXPECT_TRUE(TopGame::GotFeature(window_with({0, 1})));
  EXPECT_EQ(top().oak, 2);
  // Four symbols, but reel 3 breaks the run from the left.
  EXPECT_TRUE(TopGame::GotFeature(window_with({0, 1, 3, 4}, 0)));
  EXPECT_EQ(top().oak, 2);
  EXPECT_FALSE(BaseGame::PauseFlow);
  EXPECT_EQ(top().state, TopGame::IN_IDLE);
  EXPECT_EQ(TopGame::auto_TopGameH, (TopGame::FeatureStats{0, 0, 0}));
}

// Five symbols and the wheel's last entry: segment 6, 400 free games, the stop at 215 degrees.
TEST_F(TopGameTest, FiveSymbolsSpinToTheChosenSegmentAndCountFourHundredFreeGamesIn) {
  load_game_scene();
  pin_draws();
  next_spin_leading(5);
  tap("Button_Start");
  ASSERT_TRUE(run_until([] { return top().state == TopGame::IN_WAITSTART; }));
  EXPECT_EQ(SlideGlass::Position(), -1) << "the top glass is in view";
  EXPECT_TRUE(SlideGlass::DisableSlide);
  EXPECT_EQ(World::find("TopGameWheel/Disc")->get_component<Sprite>()->sprite_name, "Wheel_5oak");
  EXPECT_EQ(Buttons::LampState(Button::Spin), FlashState::FLASH);
  EXPECT_TRUE(BaseGame::PauseFlow);
  EXPECT_EQ(Gen::Flow, FlowState::DOFEATURE2) << "the feature check waits for the top game";
  EXPECT_EQ(top().speed, 100);

  tap("Button_Spin");
  EXPECT_FALSE(spin_flag());
  EXPECT_EQ(Buttons::LampState(Button::Spin), FlashState::OFF);
  ASSERT_EQ(top().state, TopGame::IN_RUN);
  EXPECT_EQ(top().ChosenIdx, 6);
  EXPECT_EQ(top().ChosenStop, 215);
  ASSERT_TRUE(run_until([] { return top().state != TopGame::IN_RUN; }));
  EXPECT_EQ(static_cast<int32_t>(top().WheelIndex), 215);
  EXPECT_EQ(segment_at(215), 6);
  // Light 10 sits on segment 6 and stays lit at the stop; the others are off.
  for (int j = 0; j < 16; ++j)
    EXPECT_EQ(World::find("Spotlight" + std::to_string(j))->active_self(), j == 10) << j;
  EXPECT_EQ(persist::SecuredPlayerPrefs::GetInt("FreeGames", -1), 400) << "stored at once";

  std::vector<std::string> shown;
  const auto* label = FreeGames::instance->SpriteDisplay.get();
  ASSERT_TRUE(run_until([&] {
    if (!label->text.empty() && (shown.empty() || shown.back() != label->text))
      shown.push_back(label->text);
    return top().state == TopGame::IN_END;
  }));
  std::vector<std::string> expected{"0", "100", "200", "300", "350", "360", "370", "380", "390"};
  for (int n = 391; n <= 400; ++n) expected.push_back(std::to_string(n));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(FreeGames::ValueGet(), 400);

  ASSERT_TRUE(run_until([] { return !BaseGame::PauseFlow; }));
  EXPECT_EQ(top().state, TopGame::IN_IDLE);
  EXPECT_EQ(top().speed, 10);
  EXPECT_EQ(SlideGlass::Position(), 0) << "back on the lower glass";
  EXPECT_FALSE(SlideGlass::DisableSlide);
  EXPECT_EQ(Gen::Flow, FlowState::DOFEATURE2);
  step();
  EXPECT_NE(Gen::Flow, FlowState::DOFEATURE2) << "the feature check runs once the wheel is done";
  EXPECT_EQ(TopGame::auto_TopGames, 1);
  EXPECT_EQ(TopGame::auto_TopGameH, (TopGame::FeatureStats{0, 0, 1}));
  EXPECT_EQ(TopGame::auto_TopGameW, (TopGame::FeatureStats{0, 0, 400}));
}

TEST_F(TopGameTest, SpinPressedWhileTheGlassSlidesUpSpinsAtOnce) {
  load_game_scene();
  pin_draws();
  next_spin_leading(3);
  tap("Button_Start");
  ASSERT_TRUE(
      run_until([] { return Gen::Flow == FlowState::DOFEATURE2 && !SlideGlass::AtDestination; }));
  ASSERT_EQ(top().state, TopGame::IN_IDLE);
  World::find("Button_Spin")->get_component<bv::UIButton>()->press();
  EXPECT_TRUE(spin_flag());
  std::vector<TopGame::WheelState> seen;
  ASSERT_TRUE(run_until([&] {
    if (seen.empty() || seen.back() != top().state) seen.push_back(top().state);
    return top().state == TopGame::IN_RUN;
  }));
  EXPECT_EQ(seen, (std::vector{TopGame::IN_IDLE, TopGame::IN_RUN})) << "no wait for Spin";
  EXPECT_FALSE(spin_flag());
  EXPECT_EQ(World::find("TopGameWheel/Disc")->get_component<Sprite>()->sprite_name, "Wheel_3oak");
}

// A crash (the world gone, the store read back from disc) at two moments of a top game: once the
// wheel is spinning, the next launch spins it to the stored stop and pays it; once the award is
// stored, the next launch goes on to the feature check without a second award.
class TopGameResumeTest : public TopGameFixture {
 protected:
  void crash_and_launch() {
    StaticState::reset_all();
    register_game_scenes();
    persist::SecuredPlayerPrefs::SetSecretKey(GameSettings::store_secret);
    GameSceneFixture::load_game_scene();  // started; the resume puts the stored stops back
  }
  static int32_t stored_free_games() {
    persist::SecuredPlayerPrefs::SetSecretKey(GameSettings::store_secret);
    return persist::SecuredPlayerPrefs::GetInt("FreeGames", 0);
  }
};

TEST_F(TopGameResumeTest, ASpunWheelStopsWhereItWouldHaveAndPaysOnce) {
  load_game_scene();
  pin_draws();
  next_spin_leading(5);
  tap("Button_Start");
  ASSERT_TRUE(run_until([] { return top().state == TopGame::IN_WAITSTART; }));
  tap("Button_Spin");
  ASSERT_EQ(top().ChosenStop, 215);
  step(30);
  Random::set_override(nullptr);  // a draw now would land elsewhere

  crash_and_launch();
  ASSERT_TRUE(run_until([] { return top().state == TopGame::IN_WAITSTART; }));
  EXPECT_EQ(stored_free_games(), 0);
  tap("Button_Spin");
  EXPECT_EQ(top().ChosenIdx, 6);
  EXPECT_EQ(top().ChosenStop, 215);
  ASSERT_TRUE(run_until([] { return top().state == TopGame::IN_RUNNING; }));
  EXPECT_EQ(static_cast<int32_t>(top().WheelIndex), 215);
  step(10);  // counting up: the award is stored
  EXPECT_EQ(stored_free_games(), 400);

  crash_and_launch();
  ASSERT_TRUE(run_until([] {
    return (Gen::Flow == FlowState::WAITSTART || Gen::Flow == FlowState::GAMBLEORNOT) &&
           !BaseGame::PauseFlow;
  }));
  EXPECT_EQ(top().state, TopGame::IN_IDLE) << "no second top game";
  EXPECT_EQ(TopGame::auto_TopGameH, (TopGame::FeatureStats{0, 0, 0}));
  EXPECT_EQ(FreeGames::ValueGet(), 400) << "paid once";
}

}  // namespace
}  // namespace bv::game

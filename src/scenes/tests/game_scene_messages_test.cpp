#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/input.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "engine/testing/testing.h"
#include "engine/widgets/button.h"
#include "engine/widgets/screen.h"
#include "src/basegame/base_game.h"
#include "src/basegame/base_reels.h"
#include "src/basegame/statics.h"
#include "src/cabinet/console_state_cabinet.h"
#include "src/cabinet/message_banner.h"
#include "src/cabinet/options.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/statics.h"
#include "src/core/first.h"
#include "src/core/game_settings.h"
#include "src/core/gen.h"
#include "src/extras/statics.h"
#include "src/persist/secured_player_prefs.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/register.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;

void reset_game_statics() {
  reset_cabinet_statics();
  reset_basegame_statics();
  reset_extras_statics();
  Gen::reset();
  First::reset();
}

// The game scene loaded, with the volumes a new player has.
class GameSceneMessagesTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    reset_game_statics();
    SettingsStore::bind(dir.path() / "settings.json");
    SecuredPlayerPrefs::Reset();
    SecuredPlayerPrefs::Configure(dir.path(), "test-device");
    SecuredPlayerPrefs::SetSecretKey(GameSettings::store_secret);
    Gen::Init();
    register_game_scenes();
    World::load_scene(kGameSceneName);
    step(2);
  }
  void TearDown() override {
    WorldTest::TearDown();
    reset_game_statics();
    SecuredPlayerPrefs::Reset();
  }
  static Vec2 pixel_of(const GameObject& object) {
    const Vec3 p = object.world_position();
    return Screen::world_to_pixel({p.x, p.y});
  }
  static void tap(const char* name) {
    const Vec2 at = pixel_of(*World::find(name));
    Input::pointer_down(0, at);
    step();
    Input::pointer_up(0);
    step();
  }
  static AudioSource* sfx() { return Sounds::instance->SFXAudioSource.get(); }

  testing::TempDir dir;
};

TEST_F(GameSceneMessagesTest, EverySoundFieldHasItsClip) {
  const BaseGame& game = *BaseGame::instance;
  for (const ClipRef* field :
       {&game.Sfx_FGbackground[0], &game.Sfx_FGbackground[1], &game.Sfx_forcedown1,
        &game.Sfx_forcedown2, &game.Sfx_dingding, &game.Sfx_transfer, &game.Sfx_till,
        &game.Sfx_gcadd, &game.Sfx_gcwon, &game.Sfx_reseed, &game.Sfx_CommsOn, &game.Sfx_CommsOff,
        &game.Sfx_NudgeNow, &game.Sfx_HoldNow, &game.Sfx_StartPressed, &game.Sfx_Winsounds[0]})
    EXPECT_TRUE(*field) << "BaseGame field " << field - &game.Sfx_FGbackground[0];
  for (int reel = 0; reel < BaseData::MAXGAMEREELS_COUNT; ++reel) {
    EXPECT_TRUE(BaseReels::instance->ReelStopTones[reel]) << reel;
    EXPECT_TRUE(BaseReels::instance->Sfx_Suspense[reel]) << reel;
  }
  EXPECT_NE(BaseReels::instance->ReelStopTones[0], BaseReels::instance->ReelStopTones[1]);
  EXPECT_TRUE(World::find_component<Options>()->SFX_SfxChangeTone);
}

TEST_F(GameSceneMessagesTest, TheOptionsButtonOpensThePanelAndAKnobSetsTheMusic) {
  auto* options = World::find_component<Options>();
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(World::find("OptionsBox")->active_self());
  tap("Button_Options");
  EXPECT_TRUE(options->showing);
  step(40);
  Sounds::StopSFX();  // the start-up reseed sound would keep the tone back
  auto* knob = World::find("MUSKnob");
  const Vec2 at = pixel_of(*knob);
  Input::pointer_down(0, at);
  step();
  Input::pointer_down(0, {at.x, at.y + 20});  // 20 layout units at 768 pixels high
  step();
  Input::pointer_up(0);
  step();
  EXPECT_EQ(SettingsStore::get().get_int("MUSVolume", 0), 70);
  EXPECT_EQ(SettingsStore::get().get_int("VolumeSet", 0), 1);
  EXPECT_EQ(sfx()->clip, options->SFX_SfxChangeTone);
  tap("Button_Options");
  step(90);
  EXPECT_FALSE(World::find("OptionsBox")->active_self());
}

TEST_F(GameSceneMessagesTest, ServerMessagesAndTheBannerShowOnTheConsole) {
  std::ostringstream out;
  Console console(out);
  register_cabinet_console(console);
  BaseGame::Comms_ShowMessage(4, "Pots are live!");
  EXPECT_EQ(sfx()->clip, BaseGame::instance->Sfx_CommsOn);
  MessageBanner::OpenScroll("Pick a box");
  step(40);
  const auto state = console.state();
  EXPECT_EQ(state["comms"], "Pots are live!");
  EXPECT_EQ(state["banner"]["open"], true);
  EXPECT_EQ(state["banner"]["text"], "Pick a box");
  EXPECT_EQ(state["volumes"]["music"], 50);
  EXPECT_EQ(state["volumes"]["effects"], 30);
  EXPECT_EQ(state["volumes"]["panel"], false);
  // The rollers stand on the open scroll's edges.
  const float right = World::find("RollerRight")->transform.local_position.x;
  EXPECT_FLOAT_EQ(right, 300);
}

}  // namespace
}  // namespace bv::game

/*
 * Loads the whole game scene and checks what a player hears and reads in it: the clips held by its
 * parts, the options panel worked by pointer, and the messages as the console reports them. The
 * fixture loads the scene before each test, so the bodies go straight to the singletons and named
 * objects. Pointer changes are each followed by a step, which gives the scene a frame with the
 * pointer down and another with it up. To tell which sound was asked for last, the tests read the
 * clip on the shared effects source.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_button.h"
#include "src/basegame/base_game.h"
#include "src/basegame/base_reels.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/console_state_cabinet.h"
#include "src/cabinet/message_banner.h"
#include "src/cabinet/options.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/sounds.h"
#include "src/core/gen.h"
#include "src/extras/gamble.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/tests/game_scene_fixture.h"

namespace bv::game {
namespace {

// The game scene loaded, with the volumes a new player has.
class GameSceneMessagesTest : public GameSceneFixture {
 protected:
  // The base fixture binds the settings to a temporary folder and registers the scenes, so it has
  // to run before the load.
  void SetUp() override {
    GameSceneFixture::SetUp();
    Gen::Init();
    load_game_scene();
  }
  // Aims at the object's pixel as it stands before the press, and the object must exist because
  // the lookup is dereferenced unchecked.
  static void tap(const char* name) {
    const Vec2 at = pixel_of(*World::find(name));
    Input::pointer_down(0, at);
    step();
    Input::pointer_up(0);
    step();
  }
  static AudioSource* sfx() { return Sounds::instance->SFXAudioSource.get(); }
};

TEST_F(GameSceneMessagesTest, EverySoundFieldHasItsClip) {
  const BaseGame& game = *BaseGame::instance;
  for (const ClipRef* field :
       {&game.Sfx_FGbackground[0], &game.Sfx_FGbackground[1], &game.Sfx_forcedown1,
        &game.Sfx_forcedown2, &game.Sfx_dingding, &game.Sfx_transfer, &game.Sfx_till,
        &game.Sfx_gcadd, &game.Sfx_gcwon, &game.Sfx_reseed, &game.Sfx_NudgeNow, &game.Sfx_HoldNow,
        &game.Sfx_StartPressed, &game.Sfx_Winsounds[0]})
    EXPECT_TRUE(*field) << "BaseGame field " << field - &game.Sfx_FGbackground[0];
  for (int reel = 0; reel < BaseData::MAXGAMEREELS_COUNT; ++reel) {
    EXPECT_TRUE(BaseReels::instance->ReelStopTones[reel]) << reel;
    EXPECT_TRUE(BaseReels::instance->Sfx_Suspense[reel]) << reel;
  }
  // Two different tones rule out one clip having been given to every reel.
  EXPECT_NE(BaseReels::instance->ReelStopTones[0], BaseReels::instance->ReelStopTones[1]);
  EXPECT_TRUE(World::find_component<Options>()->SFX_SfxChangeTone);
  const auto& glass = *World::find_component<SlideGlass>();
  EXPECT_TRUE(glass.SFX_slideup && glass.SFX_slidedown);
  EXPECT_TRUE(CommsLine::instance->Sfx_CommsOn && CommsLine::instance->Sfx_CommsOff);
  const auto& gamble = *World::find_component<Gamble>();
  for (const ClipRef* field :
       {&gamble.SFX_SlideOn, &gamble.SFX_GambleWait, &gamble.SFX_GambleCard, &gamble.SFX_GambleWin,
        &gamble.SFX_GambleLose, &gamble.SFX_Till, &gamble.Sfx_Transfer})
    EXPECT_TRUE(*field) << "Gamble field " << field - &gamble.SFX_SlideOn;
}

TEST_F(GameSceneMessagesTest, TheOptionsButtonOpensThePanelAndAKnobSetsAndShowsTheMusic) {
  auto* options = World::find_component<Options>();
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(World::find("OptionsBox")->active_self());
  tap("Button_Options");
  EXPECT_TRUE(options->showing);
  // The knob's pixel is read only after these frames, about two thirds of a second, so that the
  // press is aimed at the opened panel.
  step(40);
  Sounds::StopSFX();  // the start-up reseed sound would keep the tone back
  auto* knob = World::find("MUSKnob");
  const Vec2 at = pixel_of(*knob);
  Input::pointer_down(0, at);
  step();
  // A second pointer_down with the pointer already down acts as a drag. The music starts at 50 and
  // 20 units upwards add 20, which gives the 70 expected below.
  Input::pointer_down(0, {at.x, at.y + 20});  // 20 layout units at 768 pixels high
  step();
  Input::pointer_up(0);
  step();
  // The fallback of 0 makes a value that was never stored fail here.
  EXPECT_EQ(SettingsStore::get().get_int("MUSVolume", 0), 70);
  EXPECT_EQ(SettingsStore::get().get_int("VolumeSet", 0), 1);
  EXPECT_EQ(sfx()->clip, options->SFX_SfxChangeTone);
  EXPECT_EQ(World::find("MUSValue")->get_component<Label>()->text, "70");

  auto* quick = World::find("QuickPlayLabel")->get_component<Label>();
  EXPECT_EQ(quick->text, "QUICK PLAY: OFF");
  tap("QuickPlay");
  EXPECT_TRUE(Options::QuickPlay());
  EXPECT_EQ(quick->text, "QUICK PLAY: ON");
  tap("QuickPlay");
  EXPECT_FALSE(Options::QuickPlay());
  tap("Button_Options");
  step(90);
  EXPECT_FALSE(World::find("OptionsBox")->active_self());
}

TEST_F(GameSceneMessagesTest, ServerMessagesAndTheBannerShowOnTheConsole) {
  std::ostringstream out;
  Console console(out);
  register_cabinet_console(console);
  // The sound is checked before any step, so the message has to set the clip within the call
  // itself.
  BaseGame::Comms_ShowMessage(4, "Pots are live!");
  EXPECT_EQ(sfx()->clip, CommsLine::instance->Sfx_CommsOn);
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

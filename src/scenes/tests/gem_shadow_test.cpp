/*
 * Drops a tray gem into the loaded game scene and follows its shadow from the fall to the landing
 * and then off the tray. The fixture puts the gem under the board and keeps pointers to its moving
 * part and its shadow. The single test runs its stages in order on that one gem, so the scale
 * measured high up serves as the yardstick once it rests.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/physics_body.h"
#include "engine/widgets/sprite.h"
#include "src/cabinet/sounds.h"
#include "src/features/gem.h"
#include "src/features/pickawin.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/game_scene_sounds.h"
#include "src/scenes/tests/game_scene_fixture.h"

namespace bv::game {
namespace {

// A tray gem of the real resources dropped onto the pick-a-win tray in the game scene.
class GemShadowTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    load_game_scene();
    board = World::instantiate("PickawinPreFab", {}, World::find("UIRoot"));
    ASSERT_TRUE(board);
    gem = World::instantiate("Gem_Ruby", {}, board);
    ASSERT_TRUE(gem);
    // No step follows, so the test can still see the shadow as it is before the first frame.
    World::flush();
    part = gem->find_child("GemPart");
    shadow = gem->find_child("Shadow")->get_component<Sprite>();
  }
  void drop_from(GameObject& point) {
    part->set_world_position(point.world_position());
    step();
  }
  GameObject* board = nullptr;
  GameObject* gem = nullptr;
  GameObject* part = nullptr;
  Sprite* shadow = nullptr;
};

TEST_F(GemShadowTest, AGemFallingOnTheTrayCastsItsShadowThereAndClinksAsItLands) {
  EXPECT_FALSE(shadow->visible) << "nothing shows before the first ray finds the tray";
  drop_from(*board->find_child("DropPoint"));
  EXPECT_TRUE(shadow->visible);
  const float high = shadow->transform().local_scale.x;
  EXPECT_GT(high, 1.2f) << "spread by the height above the tray";

  // The limit of 120 frames, two seconds, keeps a gem that never lands from hanging the test. The
  // 60 frames after it let the gem settle.
  for (int i = 0; i < 120 && !part->get_component<PhysicsBody>()->grounded(); ++i) step();
  step(60);
  const GameObject& tray = *board->find_child("Tray");
  const float tray_top = tray.get_component<StaticBox>()->world_centre().y +
                         tray.get_component<StaticBox>()->world_half_extents().y;
  // The shadow lies 0.005 below the tray's top face, which is the box's centre plus its half
  // height.
  EXPECT_NEAR(shadow->game_object().world_position().y, tray_top - 0.005f, 1e-4);
  EXPECT_LT(shadow->transform().local_scale.x, high) << "smaller once the gem rests";
  EXPECT_EQ(Sounds::instance->SFXAudioSource->clip, game_scene_clip("SFX_GemLand"));

  drop_from(*board->find_child("PayPoint0"));  // beyond the tray's end
  EXPECT_FALSE(shadow->visible) << "off the tray the shadow goes rather than stay behind";
}

}  // namespace
}  // namespace bv::game

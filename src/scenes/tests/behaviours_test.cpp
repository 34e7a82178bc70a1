/*
 * Checks small scene behaviours one at a time in a bare world: each test creates a few objects,
 * advances the world by hand and compares transforms, sprites or sounds with worked-out values.
 * Game time and real time can be advanced separately, which is how pausing is tested. The shadow
 * tests share a fixture with a ground box and a caster; the rest build what they need.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/physics_body.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tweens.h"
#include "src/cabinet/sounds.h"
#include "src/scenes/look_behaviours.h"
#include "src/scenes/motion_behaviours.h"
#include "src/scenes/quick_shadow.h"
#include "src/scenes/sound_on_collision.h"

namespace bv::game {
namespace {

using BehavioursTest = testing::WorldTest;

// Compares within 1e-4 because the values come out of float arithmetic; `what` labels a failure on
// any axis.
void expect_near(Vec3 got, Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

TEST_F(BehavioursTest, SpinObjectTurnsByRealTimeEvenWhileTheGameStandsStillAndRotateDoesNot) {
  auto& star = World::create("Star");
  star.add_component<SpinObject>().SpinSpeed = {0, 90, 45};
  auto& coin = World::create("Coin");
  coin.add_component<Rotate>().rotationSpeed = 30;
  World::flush();

  // The first argument is game time and the second real time. Two half seconds turn the star by
  // {0, 90, 45}, while the coin gets no time at all.
  World::step(0, 0.5);  // the game paused: real time passes, game time does not
  World::step(0, 0.5);
  expect_near(star.transform.local_euler, {0, 90, 45}, "a second of real time");
  EXPECT_EQ(coin.transform.local_euler.y, 0) << "no game time, no turn";

  // The star has now had three seconds, 3 × 90 = 270 and 3 × 45 = 135; the coin has had two, 2 ×
  // 30 = 60.
  World::step(2, 2);
  expect_near(star.transform.local_euler, {0, 270, 135}, "three seconds");
  EXPECT_NEAR(coin.transform.local_euler.y, 60, 1e-4) << "two seconds of game time";
  // Five seconds make 450 degrees, which must be stored as 90; 225 is still within one turn.
  World::step(2, 2);
  expect_near(star.transform.local_euler, {0, 90, 225}, "kept within one turn");
}

// Moves its object one unit right every update.
struct Mover : Component {
  void update() override { transform().local_position.x += 1; }
};

// The gem updates after the label, so a follower that placed itself during update would be one
// unit behind, at x 4 instead of 5. The gem's z of 3 must not carry over: the label stays at z -1.
TEST_F(BehavioursTest, FollowSitsBesideItsTargetAfterEveryUpdateOfTheFrame) {
  auto& label = World::create("Label");
  auto& follow = label.add_component<Follow>();
  auto& gem = World::create("Gem");  // made after the follower: it moves later in each update
  gem.transform.local_position = {0, 0.5f, 3};
  gem.add_component<Mover>();
  follow.target = &gem;
  World::flush();
  step(3);
  expect_near(label.world_position(), {3 + 2, 0.5f + 2, -1}, "default offsets 2, z -1");

  // The offsets change along with the loss of the target, so any further following would show up
  // as a moved label.
  follow.xOffset = -0.25f;
  follow.yOffset = 0;
  World::destroy(&gem);
  step();
  expect_near(label.world_position(), {5, 2.5f, -1}, "a lost target leaves it where it was");
}

// The ground (layer 9) with its top at y = 0 from x -2 to 2; a caster of scale (2, 3) and the
// shadow of it, shown at first.
class QuickShadowTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Centred at -0.5 with a half height of 0.5, which puts the top at y = 0 and makes the
    // caster's y its height above the ground.
    ground = &box("Ground", {0, -0.5f, 0}, QuickShadow::kGroundLayer);
    caster = &World::create("Gem");
    caster->transform.local_scale = {2, 3, 1};
    auto& shadow_object = World::create("Shadow");
    sprite = &shadow_object.add_component<Sprite>();
    shadow = &shadow_object.add_component<QuickShadow>();
    shadow->ParentToShadow = caster;
    World::flush();
  }
  GameObject& box(const char* name, Vec3 at, int layer) {
    auto& o = World::create(name);
    o.layer = layer;
    o.transform.local_position = at;
    o.add_component<StaticBox>().half_extents = {2, 0.5f, 1};
    World::flush();
    return o;
  }
  // Moves the caster and runs one frame, so the shadow is worked out from the new place.
  void cast_from(Vec3 at) {
    caster->transform.local_position = at;
    step();
  }
  const Transform& placed() const { return shadow->transform(); }

  GameObject* ground = nullptr;
  GameObject* caster = nullptr;
  Sprite* sprite = nullptr;
  QuickShadow* shadow = nullptr;
};

TEST_F(QuickShadowTest, OverTheGroundItLandsUnderTheCasterAndSpreadsWithTheHeight) {
  caster->transform.local_euler.y = 30;
  cast_from({0.5f, 0.5f, 0});
  EXPECT_TRUE(sprite->visible);
  // The ray lands at {0.5, 0}; the shadow sits 0.05 to the right of that and 0.005 lower.
  expect_near(placed().local_position, {0.55f, -0.005f, 0}, "beside the ray's landing");
  // The factor is 1 plus the height: 0.5 gives 1.5, so the caster's {2, 3} becomes {3, 4.5}. The
  // thickness is fixed at 0.01.
  expect_near(placed().local_scale, {1.5f * 2, 1.5f * 3, 0.01f}, "0.5 below: 1.5 × the caster");
  expect_near(placed().local_euler, {0, 30, 0}, "turned as the caster is");

  // A height of 0.1 gives a factor of 1.1, so {2.2, 3.3}.
  cast_from({-1, 0.1f, 0});
  expect_near(placed().local_scale, {1.1f * 2, 1.1f * 3, 0.01f}, "closer, smaller");
}

TEST_F(QuickShadowTest, WithNothingWithinReachItKeepsWhereAndWhetherItShowed) {
  cast_from({0.5f, 0.5f, 0});
  // At 1.2 the ground is out of the ray's reach, and the shadow must keep its last state instead
  // of hiding.
  cast_from({0.5f, 1.2f, 0});
  EXPECT_TRUE(sprite->visible);
  expect_near(placed().local_position, {0.55f, -0.005f, 0}, "left as it was");
  expect_near(placed().local_scale, {3, 4.5f, 0.01f}, "left as it was");
  // The ground ends at x = 2, so the ray from 3 meets nothing even though the height is within
  // reach.
  cast_from({3, 0.5f, 0});
  EXPECT_TRUE(sprite->visible) << "beside the ground: nothing below, nothing changes";

  // The box is shrunk before the next frame. Its top is at 0.2 + 0.1 = 0.3, between the caster at
  // 0.5 and the ground, so the ray meets it first.
  box("Gem2", {0.5f, 0.2f, 0}, 4).get_component<StaticBox>()->half_extents = {0.1f, 0.1f, 1};
  cast_from({0.5f, 0.5f, 0});
  EXPECT_FALSE(sprite->visible) << "over another gem (layer 4) it hides";
  // From 1.5 even the gem's top is 1.2 away, out of reach again, so the hidden state is what must
  // be kept.
  cast_from({0.5f, 1.5f, 0});
  EXPECT_FALSE(sprite->visible) << "and stays hidden with nothing below";

  // Gem2 is still in the way but no longer in the mask; the ray goes on to the ground and the
  // scale is 1.5 × 2 = 3 again.
  shadow->layermask = 1u << QuickShadow::kGroundLayer;
  cast_from({0.5f, 0.5f, 0});
  EXPECT_TRUE(sprite->visible) << "a mask of the ground alone sees past the gem";
  EXPECT_NEAR(placed().local_scale.x, 3, 1e-4);
}

TEST_F(BehavioursTest, RenderQueuePutsTheWholeGroupInFrontOrBehind) {
  for (auto [type, order] : {std::pair{RenderQueue::RenderType::FRONT, 1},
                             std::pair{RenderQueue::RenderType::BACK, -1}}) {
    auto& glow = World::create("Glow");
    auto& own = glow.add_component<Sprite>();
    own.depth = 7;
    auto& child = World::create("Ray", &glow);
    auto& hidden = child.add_component<Sprite>();
    // Switched off before RenderQueue is added, to show that inactive children are included.
    child.set_active(false);
    glow.add_component<RenderQueue>().m_type = type;
    World::flush();
    // A flush alone must not change the order; that happens in the step that follows.
    EXPECT_EQ(own.sorting_order, 0) << "not before it starts";
    step();
    EXPECT_EQ(own.sorting_order, order);
    EXPECT_EQ(own.depth, 7) << "depths within the group stay";
    EXPECT_EQ(hidden.sorting_order, order) << "a hidden child joins the group too";
  }
}

// A pop-up that fades, slides and grows in; it is closed by playing its tweens back.
TEST_F(BehavioursTest, ResetTweensRunsThePopUpsTweensFromTheirStartEachTimeItShows) {
  auto& popup = World::create("FreeCredit");
  popup.add_component<Sprite>();
  auto& fade = popup.add_component<TweenAlpha>(0.f, 1.f, 0.5f);
  auto& box = World::create("Box", &popup);
  auto& slide = box.add_component<TweenPosition>(Vec3{0, -1, 0}, Vec3{}, 0.5f);
  auto& grow = box.add_component<TweenScale>(Vec3{0.5f, 0.5f, 1}, Vec3{1, 1, 1}, 0.5f);
  // A second alpha tween, on the child: only the one on the pop-up itself should be started.
  auto& second_fade = box.add_component<TweenAlpha>(0.f, 1.f, 0.5f);
  popup.add_component<ResetTweens>();
  World::flush();
  // The second round matters most: the tweens were left at their start after playing backwards,
  // and showing the pop-up must set them going forward again.
  for (int opening = 1; opening <= 2; ++opening) {
    for (Tween* t :
         {static_cast<Tween*>(&fade), static_cast<Tween*>(&slide), static_cast<Tween*>(&grow)}) {
      EXPECT_TRUE(t->is_playing() && t->forward()) << "opening " << opening;
      EXPECT_EQ(t->factor(), 0) << "opening " << opening;
    }
    EXPECT_FALSE(second_fade.is_playing()) << "only the first alpha tween";
    // Forty frames are enough for the half-second tweens to finish, so the box is compared exactly
    // with its end values.
    step(40);
    EXPECT_EQ(box.transform.local_position, (Vec3{})) << "opening " << opening;
    EXPECT_EQ(box.transform.local_scale, (Vec3{1, 1, 1})) << "opening " << opening;

    for (Tween* t :
         {static_cast<Tween*>(&fade), static_cast<Tween*>(&slide), static_cast<Tween*>(&grow)})
      t->play_reverse();
    step(40);
    popup.set_active(false);
    step();
    popup.set_active(true);
  }
}

TEST_F(BehavioursTest, UVRectShowsItsWindowThroughTheTextureOffsetAndScale) {
  struct Case {
    UVRect::Rect window;
    Vec2 offset, scale;
    PixelRect shown;  // of the 1024 × 800 sheet, y from its top
  };
  // The scale is the window's size over the sheet's, and the offset is 1 minus its corner over the
  // sheet's size. In the last case 1 - 256/1024 = 0.75 and 1 - 100/800 = 0.875. The window then
  // starts at x 0.75 × 1024 = 768 and is cut at the sheet's edge, leaving 256 × 100 of 512 × 200.
  // An offset of 1 shows the same as 0: the second case starts at the left, and at 800 - 200 = 600
  // from the top.
  for (const Case c : {
           Case{{0, 0, 1024, 800}, {1, 1}, {1, 1}, {0, 0, 1024, 800}},
           Case{{0, 0, 512, 200}, {1, 1}, {0.5f, 0.25f}, {0, 600, 512, 200}},
           Case{{256, 100, 512, 200}, {0.75f, 0.875f}, {0.5f, 0.25f}, {768, 0, 256, 100}},
       }) {
    auto& sheet = World::create("Sheet");
    auto& picture = sheet.add_component<Picture>();
    picture.image = std::make_shared<Image>(Image::outline(1024, 800));
    auto& uv = sheet.add_component<UVRect>();
    uv.uvrect = c.window;
    World::flush();
    step();
    EXPECT_EQ(uv.texture_offset, c.offset) << c.window.x << "," << c.window.y;
    EXPECT_EQ(uv.texture_scale, c.scale) << c.window.x << "," << c.window.y;
    EXPECT_EQ(picture.rect, c.shown) << c.window.x << "," << c.window.y;
    World::destroy(&sheet);
  }
}

// Two trays side by side, only the right one on a layer of the gems' mask.
TEST_F(BehavioursTest, SoundOnCollisionPlaysOnlyForObjectsOnItsMask) {
  auto& sounds_object = World::create("Sounds");
  auto& sounds = sounds_object.add_component<Sounds>();
  auto& sfx = sounds_object.add_component<AudioSource>();
  sounds.SFXAudioSource = &sfx;
  const ClipRef clink = share(synth::tone(1760, 0.05f));
  // The trays span x -500 to -100 and 100 to 500, so a gem dropped at -300 or 300 can land on only
  // one of them.
  for (auto [x, layer] : {std::pair{-300.f, 2}, std::pair{300.f, 9}}) {
    auto& tray = World::create("Tray");
    tray.layer = layer;
    tray.transform.local_position = {x, -100, 0};
    tray.add_component<StaticBox>().half_extents = {200, 10, 50};
  }
  // Returns whether the gem came to rest on something, so that silence on the left tray cannot be
  // mistaken for a gem that missed it.
  auto drop = [&](float x) {
    auto& gem = World::create("Gem");
    gem.transform.local_position = {x, 0, 0};
    gem.add_component<PhysicsBody>().bounciness = 0;
    auto& sound = gem.add_component<SoundOnCollision>();
    sound.SFX_Sound = clink;
    sound.Mask = 1u << 9;
    World::flush();
    step(60);
    return gem.get_component<PhysicsBody>()->grounded();
  };
  // The silent tray goes first, while nothing has been played yet.
  ASSERT_TRUE(drop(-300));
  EXPECT_FALSE(sfx.is_playing()) << "landed on layer 2: silent";
  ASSERT_TRUE(drop(300));
  // Checks the clip, not whether it is playing: the tone lasts 0.05 seconds and may be over by the
  // end of the drop.
  EXPECT_EQ(sfx.clip, clink) << "landed on layer 9";
}

}  // namespace
}  // namespace bv::game

/*
 * Builds the three feature boards and their gems in code and registers each builder under a prefab
 * name, so the world can make the object when it is asked for. Every board starts from the same
 * backdrop and title, then gets its feature component, which is handed the nodes, labels and
 * tweens as they are made. Gems come in two forms with the same kind names: a physics body for the
 * tray and a bare picture for the carts. The tray's layer ties the parts together, since a gem's
 * shadow and landing sound both look for it.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/core/physics_body.h"
#include "engine/core/spline_path.h"
#include "engine/core/world.h"
#include "src/assets/feature_art.h"
#include "src/core/developer_switches.h"
#include "src/features/gem.h"
#include "src/features/jewel_train.h"
#include "src/features/knockouts.h"
#include "src/features/mine_cart.h"
#include "src/features/pickawin.h"
#include "src/rules/jewel_train_track.h"
#include "src/scenes/feature_scene.h"
#include "src/scenes/game_scene_sounds.h"
#include "src/scenes/motion_behaviours.h"
#include "src/scenes/quick_shadow.h"
#include "src/scenes/scene_kit.h"
#include "src/scenes/sound_on_collision.h"

namespace bv::game {
namespace {

constexpr auto kAtlas = art::kFeaturesAtlas;
// Listed from back to front: backdrop, board art, shadows, gems, labels. Parts that must sit
// between two of these add a small offset, such as the cart's bucket at kGemDepth + 1 = 51.
constexpr int kBackDepth = 40, kBoardDepth = 42, kShadowDepth = 45, kGemDepth = 50,
              kLabelDepth = 52;
// The tray is the ground the gems' shadows fall on; a gem over another gem casts none.
constexpr int kTrayLayer = QuickShadow::kGroundLayer, kGemLayer = 8;
constexpr Vec2 kBoard{760, 380};
constexpr Color kGold{1, 0.84f, 0.2f, 1};
constexpr Color kBackdrop{0.05f, 0.03f, 0.12f, 0.94f};

// Two stars turning either side of a board's title, the other way round each; they turn on real
// time, so they still move while a pop-up holds the game. Fast auto-play shows nothing.
void title_sparks(GameObject& title) {
  if (DeveloperSwitches::InFastAuto) return;
  for (const float side : {-1.f, 1.f}) {
    auto& spark = kit::node(side < 0 ? "SparkLeft" : "SparkRight", &title, {side * 150, 0, 0});
    kit::sprite(spark, kAtlas, "Spark", {34, 34}, kLabelDepth);
    spark.add_component<SpinObject>().SpinSpeed = {0, 0, side * -120};
  }
}

// The common base of the three boards. The root's origin is the board's centre, so the title lands
// at 380 / 2 - 26 = 164, just inside the top edge, and callers place their own parts from that
// same centre.
GameObject& board(const char* name, const char* title) {
  auto& root = World::create(name);
  kit::panel(kit::node("Backdrop", &root), kBoard, kBackDepth, kBackdrop);
  auto& heading = kit::node("Title", &root, {0, kBoard.y / 2 - 26, 0});
  kit::label(heading, title, {600, 40}, 32, kLabelDepth, kGold);
  title_sparks(heading);
  return root;
}

// The gem part's soft shadow on the tray (beside the part, so it takes the part's scale from the
// same parent), hidden until its first ray finds the tray; and the clink of its landing.
void shadow_and_clink(GameObject& root, GameObject& part) {
  auto& shadow = kit::node("Shadow", &root);
  kit::sprite(shadow, kAtlas, "GemShadow", {56, 16}, kShadowDepth).visible = false;
  auto& cast = shadow.add_component<QuickShadow>();
  cast.ParentToShadow = &part;
  auto& clink = part.add_component<SoundOnCollision>();
  clink.SFX_Sound = game_scene_clip("SFX_GemLand");
  // The mask is a set of layer bits. With only the tray's bit in it, a gem knocking against
  // another gem (layer 8) makes no clink.
  clink.Mask = 1u << kTrayLayer;
}

// A tray gem: the resource object with its gem part, which has the physics body and the Gem.
GameObject& tray_gem(int kind) {
  // `kind` indexes kGemKinds unchecked, so it must be a valid index. The same string names both
  // the object and its sprite in the atlas.
  const std::string name = "Gem_" + std::string(art::kGemKinds[size_t(kind)]);
  auto& root = World::create(name);
  auto& part = kit::node("GemPart", &root);
  part.layer = kGemLayer;
  kit::sprite(part, kAtlas, name, {56, 56}, kGemDepth);
  auto& body = part.add_component<PhysicsBody>();
  // A box of 48 units inside the 56-unit picture, so gems may overlap slightly at the edges before
  // their bodies touch.
  body.half_extents = {24, 24, 24};
  // Keeps the gem in the board's plane: a knock can move it sideways or up but not off the tray's
  // front or back.
  body.lock_position.z = true;
  auto& gem = part.add_component<Gem>();
  gem.SpinSpeed = {0, 200, 0};
  auto& turn = part.add_component<TweenRotation>();
  turn.duration = 0.8f;
  auto& move = part.add_component<TweenPosition>();
  move.duration = 0.8f;
  move.easing = Tween::Easing::EaseOut;
  // The gem gets both tweens by reference. Only their lengths and easing are set in this builder,
  // not where they start or end.
  gem.RotationTween = &turn;
  gem.PositionTween = &move;
  shadow_and_clink(root, part);
  return root;
}

// A cart gem: only a picture, sized for the cart's scale (MineCart::Scale).
GameObject& cart_gem(int kind) {
  const std::string kind_name(art::kGemKinds[size_t(kind)]);
  auto& root = World::create("Gem2_" + kind_name);
  // Depth 52 puts the gem in front of the cart's bucket, which is drawn at 51.
  kit::sprite(root, kAtlas, "Gem_" + kind_name, {0.12f, 0.12f}, kGemDepth + 2);
  return root;
}

GameObject& pickawin() {
  auto& root = board("PickawinPreFab", "PICK A WIN");
  auto& f = root.add_component<PickawinFeaturePreFab>();
  auto& tray = kit::node("Tray", &root, {0, -70, 0});
  // The layer the gems' shadows and landing sounds test for; on another layer the tray would give
  // neither.
  tray.layer = kTrayLayer;
  kit::art(tray, kAtlas, "Tray", kBoardDepth);
  auto& floor = tray.add_component<StaticBox>();
  floor.half_extents = {200, 20, 100};
  // Under the whole board, seen by the shadows' rays alone: a gem off the tray (flown to an
  // outer pay point, or tipped away) hides its shadow instead of leaving it on the tray's edge.
  auto& below = kit::node("ShadowCatcher", &root, {0, -kBoard.y / 2 - 10, 0});
  auto& catcher = below.add_component<StaticBox>();
  // As wide as the board, with its centre at -190 - 10 = -200 and a half height of 10, so its top
  // lies exactly on the board's bottom edge at -190.
  catcher.half_extents = {kBoard.x / 2, 10, 100};
  catcher.solid = false;
  auto& tip = tray.add_component<TweenRotation>();
  tip.duration = 0.6f;
  // A negative turn about z is clockwise, so the tray's right end goes down and the gems slide off
  // that way.
  tip.to = {0, 0, -35};
  f.Tray = &tray;
  f.TrayRotationTween = &tip;
  f.TrayFloor = &floor;
  f.DropPoint = &kit::node("DropPoint", &root, {0, 150, 0});
  for (int i = 0; i < PickawinFeaturePreFab::kSlots; ++i) {
    // Slot 2 is in the middle and the others are 140 apart. Slot 0 is at -280, past the tray's
    // left edge at -200, which is why a gem flown there has no tray beneath it.
    const float x = (i - 2) * 140.f;
    f.PayPoints[size_t(i)] = &kit::node("PayPoint" + std::to_string(i), &root, {x, 105, 0});
    f.PrizeLabels[size_t(i)] =
        &kit::label(kit::node("Prize" + std::to_string(i), &root, {x, 55, 0}), "", {120, 30}, 26,
                    kLabelDepth, kGold);
  }
  f.PrizeTotalLabel =
      &kit::label(kit::node("PrizeTotal", &root, {0, -150, 0}), "", {600, 40}, 30, kLabelDepth);
  wire_feature_sounds(root);
  return root;
}

GameObject& knockouts() {
  auto& root = board("KnockoutsPreFab", "KNOCKOUTS");
  auto& f = root.add_component<KnockoutsFeaturePreFab>();
  constexpr float kPitch = 104, kScale = 0.66f;
  for (int i = 0; i < KnockoutsFeaturePreFab::NUMKNOCKOWINS; ++i) {
    // Seven tablets to a row: tablet 0 is at x -312, y 80, and tablet 7 starts the second row at x
    // -312, y -10. The grid has fourteen places; a fifteenth tablet would land on tablet 7.
    const Vec3 at{(i % 7 - 3) * kPitch, i < 7 ? 80.f : -10.f, 0};
    auto& tablet = kit::node("Tablet" + std::to_string(i), &root, at);
    tablet.transform.local_scale = {kScale, kScale, 1};
    auto& face = kit::art(tablet, kAtlas, "TabletOn", kBoardDepth);
    const int32_t award = KnockoutsFeaturePreFab::Awards[size_t(i)];
    auto& label =
        kit::label(kit::node("Value", &tablet), std::to_string(award), {140, 60}, 44, kLabelDepth);
    auto& flip = tablet.add_component<TweenRotation>();
    flip.duration = 0.5f;
    flip.to = {0, 180, 0};
    auto& drop = tablet.add_component<TweenPosition>();
    drop.duration = 0.5f;
    // Both ends are worked out from this tablet's own place, so the drop is 6 units wherever the
    // grid put it: tablet 0 goes from y 80 to 74.
    drop.from = at;
    drop.to = at - Vec3{0, 6, 0};
    f.AwardTablets[size_t(i)] = &face;
    f.AwardLabels[size_t(i)] = &label;
    f.TweenAwardsRotation[size_t(i)] = &flip;
    f.TweenAwardsPosition[size_t(i)] = &drop;
  }
  kit::label(kit::node("KnockoutsCaption", &root, {-60, -110, 0}), "KNOCKOUTS LEFT", {300, 36}, 28,
             kLabelDepth, kGold);
  kit::label(kit::node("KnockoutValue", &root, {130, -110, 0}), "", {80, 50}, 44, kLabelDepth);
  wire_feature_sounds(root);
  return root;
}

constexpr float kTrackScale = 56;  // the track's units to layout units

// Lays a rail every half unit of path length. Each is 0.56 long, so neighbours overlap a little
// and the track shows no gaps.
void lay_rails(GameObject& track, const SplinePath& path) {
  constexpr float kTie = 0.5f;
  for (float d = 0; d < path.length(); d += kTie) {
    // The second point, a little further along, gives the rail's slope: a step of 0.1 right and
    // 0.1 up turns it by 45 degrees.
    const Vec3 p = path.position_at(d), q = path.position_at(d + 0.1f);
    // The path is the line the carts follow, so the rails go 0.45 track units below it, about 25
    // layout units.
    auto& rail = kit::node("Rail", &track, p - Vec3{0, 0.45f, 0});
    rail.transform.local_euler.z =
        std::atan2(q.y - p.y, q.x - p.x) * 180 / std::numbers::pi_v<float>;
    kit::sprite(rail, kAtlas, "Rail", {0.56f, 0.16f}, kBoardDepth);
  }
}

GameObject& jewel_train() {
  auto& root = board("JewelTrainPreFab", "JEWEL TRAIN");
  auto& f = root.add_component<JewelTrainFeaturePreFab>();
  auto& track = kit::node("Track", &root, {0, -30, 0});
  // Everything under the track is placed and sized in track units: a bucket 1.5 wide is 84 layout
  // units.
  track.transform.local_scale = {kTrackScale, kTrackScale, 1};
  // One read-only path is shared by all the carts and lives as long as the last of them holds it.
  auto path = std::make_shared<const SplinePath>(kJewelTrainTrack);
  lay_rails(track, *path);
  for (int c = 0; c < JewelTrainFeaturePreFab::kCarts; ++c) {
    auto& cart_object = kit::node("Cart" + std::to_string(c), &track);
    // The bucket is a child of its own so that the spin turns the picture alone, while the cart
    // object and its gem drop points keep their heading.
    auto& bucket = kit::node("Bucket", &cart_object);
    kit::sprite(bucket, kAtlas, "Cart", {1.5f, 1.0f}, kGemDepth + 1);
    auto& spin = bucket.add_component<TweenRotation>();
    spin.duration = 1.2f;
    spin.to = {0, 360, 0};
    auto& cart = cart_object.add_component<MineCart>();
    cart.spline = path;
    for (int place = 0; place < 2; ++place)
      cart.GemDropPoints[size_t(place)] = &kit::node(
          "GemDropPoint" + std::to_string(place), &cart_object, {place ? 0.3f : -0.3f, 0.42f, 0});
    // These hang from the track, not the cart, so they do not ride along when the cart moves.
    cart.Point1 = &kit::node("Point1", &track);
    cart.Point2 = &kit::node("Point2", &track);
    f.Carts[size_t(c)] = &cart;
    f.TweenCarts[size_t(c)] = &spin;
  }
  auto& timer = kit::node("Timer", &root, {0, -160, 0});
  kit::art(timer, kAtlas, "TimerBack", kBoardDepth);
  auto& fill = kit::art(kit::node("TimerFill", &timer), kAtlas, "TimerFill", kBoardDepth + 1);
  f.TimerSprite = &fill;
  wire_feature_sounds(root);
  return root;
}

}  // namespace

// Must run before anything asks for these prefabs by name. The strings are the link to the
// callers, so a renamed prefab needs its callers changed too.
void register_feature_prefabs() {
  World::register_prefab("PickawinPreFab", pickawin);
  World::register_prefab("KnockoutsPreFab", knockouts);
  World::register_prefab("JewelTrainPreFab", jewel_train);
  for (int kind = 0; kind < 5; ++kind) {
    const std::string name(art::kGemKinds[size_t(kind)]);
    // `kind` is captured by value because the builder runs later, when the loop variable is gone.
    World::register_prefab("Gem_" + name, [kind]() -> GameObject& { return tray_gem(kind); });
    World::register_prefab("Gem2_" + name, [kind]() -> GameObject& { return cart_gem(kind); });
  }
}

}  // namespace bv::game

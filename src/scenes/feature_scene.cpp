/*
 * Builds the feature choice: a carousel of treasure boxes, each with a hidden picture, and the
 * FeatureSelect component that runs it. Every moving part has its own tween, and the box's
 * Animation groups them into the named clips KeyTurn, CatchOpen and LidOpen. A press on a box goes
 * to FeatureSelect as a message carrying the box's number in its name.
 */
#include "src/scenes/feature_scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/widgets/animation.h"
#include "engine/widgets/ui_button.h"
#include "src/assets/feature_art.h"
#include "src/features/feature_select.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/game_scene_sounds.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

constexpr int kBoxDepth = 44;
constexpr float kBoxPitch = 290;
constexpr float kTurnSeconds = 1.2f;

// Sets only the timing and easing; the caller fills in from and to.
template <class T>
T& tween(GameObject& object, float seconds) {
  auto& t = object.add_component<T>();
  t.duration = seconds;
  t.easing = Tween::Easing::EaseInOut;
  return t;
}

// One treasure box: body, lid, latch and key, each moved by a clip of the box's animation, and
// the feature's picture inside, lifted out by its own tween.
void build_box(FeatureSelect& select, GameObject& carousel, int index) {
  auto& box =
      kit::node("FeatureBox" + std::to_string(index), &carousel, {(index - 1) * kBoxPitch, -30, 0});
  auto& animation = box.add_component<Animation>();
  const auto atlas = art::kFeaturesAtlas;
  auto& picture = kit::node("FeatureSprite", &box, {0, 10, 0});
  // The picture has no sprite name yet and lies one depth behind the body, so the box hides it
  // until the tween lifts it from 10 to 190.
  auto& sprite = kit::sprite(picture, atlas, "", {150, 150}, kBoxDepth + 1);
  auto& lift = tween<TweenPosition>(picture, 0.6f);
  lift.from = {0, 10, 0};
  lift.to = {0, 190, 0};
  kit::art(kit::node("Body", &box), atlas, "BoxBody", kBoxDepth + 2);
  auto& lid = kit::node("Lid", &box, {0, 95, 0});
  kit::art(lid, atlas, "BoxLid", kBoxDepth + 3);
  auto& lid_lift = tween<TweenPosition>(lid, 0.8f);
  lid_lift.from = {0, 95, 0};
  lid_lift.to = {-40, 150, 0};
  auto& lid_turn = tween<TweenRotation>(lid, 0.8f);
  lid_turn.to = {0, 0, 35};
  auto& latch = kit::node("Latch", &box, {0, 52, 0});
  kit::art(latch, atlas, "BoxLatch", kBoxDepth + 4);
  auto& latch_up = tween<TweenPosition>(latch, 0.3f);
  latch_up.from = {0, 52, 0};
  latch_up.to = {0, 84, 0};
  auto& key = kit::node("Key", &box, {0, 40, 0});
  kit::art(key, atlas, "BoxKey", kBoxDepth + 5);
  auto& key_turn = tween<TweenRotation>(key, 0.4f);
  key_turn.to = {0, 0, -90};
  animation.add("KeyTurn", key_turn);
  animation.add("CatchOpen", latch_up);
  // Two tweens share the name LidOpen, so the lid rises and turns in one clip.
  animation.add("LidOpen", lid_lift);
  animation.add("LidOpen", lid_turn);
  kit::pressable(box, {200, 200});
  // The button holds only a weak reference, so a press after FeatureSelect is gone does nothing.
  // kit::pressable has to come first, since it provides the UIButton used here.
  Weak<FeatureSelect> target(&select);
  box.get_component<bv::UIButton>()->on_click = [target, index] {
    if (auto* s = target.get()) s->receive("OnBoxPicked" + std::to_string(index), {});
  };
  select.FeatureBoxes[size_t(index)] = &box;
  select.BoxAnimations[size_t(index)] = &animation;
  select.FeatureSprites[size_t(index)] = &sprite;
  select.FeatureTweens[size_t(index)] = &lift;
}

}  // namespace

void build_feature_select(GameObject& root) {
  auto& object = kit::node("FeatureSelect", &root);
  auto& select = object.add_component<FeatureSelect>();
  auto& carousel = kit::node("FeatureCarousel", &root, reel_layout::kGroup);
  auto& turn = tween<TweenRotation>(carousel, kTurnSeconds);
  // The carousel starts almost half a turn round and swings to its resting angle in 1.2 s.
  turn.from = {0, -179, 0};
  select.FeatureCarousel = &carousel;
  // Box 1 stands in the middle, with boxes 0 and 2 at 290 to either side.
  for (int box = 0; box < FeatureSelect::kBoxes; ++box) build_box(select, carousel, box);
  select.FeaturePoint = &kit::node("FeaturePoint", &root, reel_layout::kGroup);
  wire_feature_sounds(object);
}

}  // namespace bv::game

#include "src/scenes/game_scene_banner_options.h"

#include <string>

#include "engine/core/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/tweens.h"
#include "src/assets/art_names.h"
#include "src/basegame/base_game.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/message_banner.h"
#include "src/cabinet/options.h"
#include "src/cabinet/ui_button_ex.h"
#include "src/cabinet/ui_volume_knob.h"
#include "src/core/d.h"
#include "src/scenes/game_scene_builder.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

constexpr int kBannerDepth = 64;
constexpr int kOptionsDepth = 80;
constexpr float kBannerOpen = 600, kBannerClosed = 40, kBannerHeight = 84;
constexpr Vec2 kOptionsPanel{360, 220};
constexpr Vec3 kOptionsInView{-70, 60, 0};
constexpr Vec3 kOptionsAway{-70, -560, 0};
constexpr Vec2 kKnob{120, 120};
constexpr Vec2 kToggle{100, 44};
constexpr float kCommsSlide = 1024;  // in from the right, past the screen's edge

// The drawn sprite when the art has it, else a plain panel of `plain` colour in its place.
Sprite& art(GameObject& object, std::string_view atlas, std::string name, Vec2 size, int depth,
            Color plain) {
  if (Atlases::find(atlas, name)) return kit::sprite(object, atlas, std::move(name), size, depth);
  return kit::panel(object, size, depth, plain);
}

// Keeps the scroll's two rollers on its edges while it unrolls.
class BannerRollers : public Component {
 public:
  Weak<Sprite> Scroll;
  Weak<GameObject> Left, Right;

  void late_update() override {
    auto* scroll = Scroll.get();
    if (!scroll) return;
    const float half = scroll->size.x / 2;
    if (auto* left = Left.get()) left->transform.local_position.x = -half;
    if (auto* right = Right.get()) right->transform.local_position.x = half;
  }
};

GameObject& roller(const char* name, GameObject& banner) {
  auto& object = kit::node(name, &banner);
  art(object, art::kCabinetAtlas, "BannerRoller", {30, 108}, kBannerDepth + 2,
      {0.55f, 0.35f, 0.1f, 1});
  return object;
}

void build_banner(GameObject& root) {
  auto& holder = kit::node("MessageBanner", &root);
  auto& banner_object = kit::node("BannerObject", &holder, reel_layout::kGroup);
  auto& scroll = art(kit::node("Scroll", &banner_object), art::kCabinetAtlas, "BannerScroll",
                     {kBannerClosed, kBannerHeight}, kBannerDepth, {0.97f, 0.88f, 0.66f, 1});
  auto& rollers = banner_object.add_component<BannerRollers>();
  rollers.Scroll = &scroll;
  rollers.Left = &roller("RollerLeft", banner_object);
  rollers.Right = &roller("RollerRight", banner_object);
  auto& text = kit::node("BannerText", &banner_object);
  kit::label(text, "", {kBannerOpen - 60, 60}, 40, kBannerDepth + 1, {0.35f, 0.17f, 0.02f, 1});

  auto& banner = holder.add_component<MessageBanner>();
  banner.BannerObject = &banner_object;
  banner.LabelObject = &text;
  banner.ScrollSprite = &scroll;
  banner.StartWidth = kBannerClosed;
  banner.EndWidth = kBannerOpen;
  banner.Speed = 2;
}

// The comms label rests in view with the welcome text; a message slides it in afresh.
void add_comms_slide(GameObject& root) {
  auto* line = root.get_component_in_children<CommsLine>(true);
  if (!line) return D::warn("GameScene: no comms label to slide");
  auto& object = line->game_object();
  const Vec3 rest = object.transform.local_position;
  auto& tween = object.add_component<TweenPosition>(rest + Vec3{kCommsSlide, 0, 0}, rest, 0.6f);
  tween.easing = Tween::Easing::EaseOut;
  line->CommsTween = &tween;
}

UIVolumeKnob& knob(const char* name, GameObject& panel, float x, const char* method,
                   GameObject& receiver) {
  auto& object = kit::node(name, &panel, {x, -2, 0});
  kit::pressable(object, kKnob);
  auto& dial = kit::node("Dial", &object);
  art(dial, art::kCabinetAtlas, "VolumeKnob", kKnob, kOptionsDepth + 2, {0.7f, 0.72f, 0.8f, 1});
  auto& k = object.add_component<UIVolumeKnob>();
  k.TargetRotate = &dial;
  k.EventReceiver = &receiver;
  k.EventFunction = method;
  return k;
}

// The knob's value, above it.
Label& knob_value(const char* name, GameObject& panel, float x) {
  return kit::label(kit::node(name, &panel, {x, kKnob.y / 2 + 12, 0}), "", {100, 26}, 20,
                    kOptionsDepth + 3);
}

// The quick-play switch under the panel (its names of the knobs stay in view): its label says
// whether it is on.
Label& quick_play_switch(GameObject& panel, GameObject& receiver) {
  constexpr Vec2 kSwitch{220, 30};
  auto& object = kit::node("QuickPlay", &panel, {0, -kOptionsPanel.y / 2 - 22, 0});
  kit::panel(object, kSwitch, kOptionsDepth + 2, {0.3f, 0.34f, 0.45f, 1});
  auto& label =
      kit::label(kit::node("QuickPlayLabel", &object), "", kSwitch, 18, kOptionsDepth + 3);
  kit::click_sends(object, kSwitch, receiver, "OnQuickPlayPressed");
  return label;
}

void build_options(GameObject& root) {
  auto& object = kit::node("Options", &root);
  auto& options = object.add_component<Options>();
  auto& box = kit::node("OptionsBox", &root, kOptionsAway);
  art(box, art::kCabinetAtlas, "OptionsPanel", kOptionsPanel, kOptionsDepth,
      {0.12f, 0.14f, 0.22f, 0.97f});
  auto& tween = box.add_component<TweenPosition>(kOptionsAway, kOptionsInView, 0.4f);
  tween.easing = Tween::Easing::EaseOut;
  options.OptionsBox = &box;
  options.Tweenpos = &tween;
  options.MUSKnob = &knob("MUSKnob", box, -85, "OnMUSChange", object);
  options.SFXKnob = &knob("SFXKnob", box, 85, "OnSFXChange", object);
  options.MUSValue = &knob_value("MUSValue", box, -85);
  options.SFXValue = &knob_value("SFXValue", box, 85);
  options.QuickPlayLabel = &quick_play_switch(box, object);

  // At the right end of the hold row, clear of its last button (Collect in a gamble).
  auto& toggle = kit::node("Button_Options", &root, glass::lower(954, 604));
  const std::string appendix(art::kOptionsAppendix);
  if (!Atlases::find(art::kButtonsAtlas, art::button_off_sprite(appendix)))
    kit::label(toggle, "OPTIONS", kToggle, 20, 46);
  art(toggle, art::kButtonsAtlas, art::button_off_sprite(appendix), kToggle, 45,
      {0.3f, 0.34f, 0.45f, 1});
  kit::click_sends(toggle, kToggle, object, "OnOptionsPressed");
}

}  // namespace

void build_banner_and_options(GameObject& root) {
  build_banner(root);
  add_comms_slide(root);
  build_options(root);
}

}  // namespace bv::game

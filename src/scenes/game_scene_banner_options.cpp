/*
 * Builds the message banner, the slide of the comms label and the options panel under the scene's
 * root, and gives their components the references they work with. Pieces with artwork fall back to
 * plain coloured panels when the atlas lacks the sprite, so the scene can be used without it. The
 * Options component sits on an object apart from the sliding box, and the knobs, switches and
 * toggle all report to it.
 */
#include "src/scenes/game_scene_banner_options.h"

#include <array>
#include <string>
#include <utility>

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
#include "src/scenes/look_behaviours.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

constexpr int kBannerDepth = 64;
// Above the banner's depths (64 to 66), so an open options panel covers a running message.
constexpr int kOptionsDepth = 80;
constexpr float kBannerOpen = 600, kBannerClosed = 40, kBannerHeight = 84;
constexpr Vec2 kOptionsPanel{360, 220};
constexpr Vec3 kOptionsInView{-70, 60, 0};
// The glass reaches down to y -384. The 220-high panel centred on -560 has its top at -450, so the
// box and all that hangs from it start out of sight.
constexpr Vec3 kOptionsAway{-70, -560, 0};
constexpr Vec2 kKnob{120, 120};
constexpr Vec2 kToggle{100, 44};
constexpr float kCommsSlide = 1024;  // in from the right, past the screen's edge

// The drawn sprite when the art has it, else a plain panel of `plain` colour in its place.
Sprite& art(GameObject& object, std::string_view atlas, std::string name, Vec2 size, int depth,
            Color plain) {
  // The name is moved only once the lookup has finished with it.
  if (Atlases::find(atlas, name)) return kit::sprite(object, atlas, std::move(name), size, depth);
  return kit::panel(object, size, depth, plain);
}

// Keeps the scroll's two rollers on its edges while it unrolls.
class BannerRollers : public Component {
 public:
  // Weak references: a part that has been destroyed is skipped instead of touched.
  Weak<Sprite> Scroll;
  Weak<GameObject> Left, Right;

  static constexpr bool kOnlyShows = true;
  // Runs late so as to follow the width set earlier in the same frame. At the closed width of 40
  // the rollers stand at -20 and 20, at the open 600 at -300 and 300; this holds because the
  // scroll is centred on its parent.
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
  // At 108 the roller is taller than the 84-high scroll, and its depth is above the text's, so it
  // covers the scroll's end and any lettering under it.
  art(object, art::kCabinetAtlas, "BannerRoller", {30, 108}, kBannerDepth + 2,
      {0.55f, 0.35f, 0.1f, 1});
  return object;
}

void build_banner(GameObject& root) {
  auto& holder = kit::node("MessageBanner", &root);
  // The visible banner is a child of the object that carries MessageBanner, so it can be switched
  // off without switching off the component that runs it.
  auto& banner_object = kit::node("BannerObject", &holder, reel_layout::kGroup);
  auto& scroll = art(kit::node("Scroll", &banner_object), art::kCabinetAtlas, "BannerScroll",
                     {kBannerClosed, kBannerHeight}, kBannerDepth, {0.97f, 0.88f, 0.66f, 1});
  auto& rollers = banner_object.add_component<BannerRollers>();
  rollers.Scroll = &scroll;
  rollers.Left = &roller("RollerLeft", banner_object);
  rollers.Right = &roller("RollerRight", banner_object);
  auto& text = kit::node("BannerText", &banner_object);
  // 60 narrower than the open scroll, which leaves 30 free at each end; a roller takes up 15 of
  // that.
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
  // The place the label was built at becomes the slide's end, so moving the label in the layout
  // moves the slide with it.
  const Vec3 rest = object.transform.local_position;
  auto& tween = object.add_component<TweenPosition>(rest + Vec3{kCommsSlide, 0, 0}, rest, 0.6f);
  tween.easing = Tween::Easing::EaseOut;
  line->CommsTween = &tween;
}

// `method` is a name looked up on the receiver, not a function pointer, so the compiler does not
// catch a misspelt one.
UIVolumeKnob& knob(const char* name, GameObject& panel, float x, const char* method,
                   GameObject& receiver) {
  auto& object = kit::node(name, &panel, {x, -2, 0});
  kit::pressable(object, kKnob);
  // The dial is a separate child, so it turns while the press area stays still.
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

// A switch of the options panel: a plate whose label says its state; a press calls `method`.
Label& option_switch(const std::string& name, GameObject& parent, Vec3 at, Vec2 size,
                     Options& options, void (Options::*method)()) {
  auto& object = kit::node(name, &parent, at);
  kit::panel(object, size, kOptionsDepth + 2, {0.3f, 0.34f, 0.45f, 1});
  auto& label = kit::label(kit::node(name + "Label", &object), "", size, 18, kOptionsDepth + 3);
  // The whole plate takes the press. The call goes through a member pointer, so a renamed method
  // fails to compile here, unlike the knobs' names.
  kit::on_click(object, size, kit::calls(options, method));
  return label;
}

// The play limits on a plate beside the knobs, one switch each in the order of Limit.
void limit_switches(GameObject& box, Options& options) {
  constexpr Vec2 kPlate{270, kOptionsPanel.y}, kSwitch{254, 36};
  // 180 + 6 + 135 = 321: half the panel, a gap of 6, and half the plate.
  constexpr float kX = kOptionsPanel.x / 2 + 6 + kPlate.x / 2;
  auto& plate = kit::node("PlayLimits", &box, {kX, 0, 0});
  kit::panel(plate, kPlate, kOptionsDepth, {0.12f, 0.14f, 0.22f, 0.97f});
  kit::label(kit::node("PlayLimitsTitle", &plate, {0, kPlate.y / 2 - 22, 0}), "PLAY LIMITS",
             {kPlate.x, 30}, 22, kOptionsDepth + 1, {1, 0.85f, 0.3f, 1});
  // The row's index also picks the entry in LimitLabels, so the order must stay that of Limit.
  // When PlayLimits::kCount grows, add a row too, since an entry left out would have a null name.
  const std::array<std::pair<const char*, void (Options::*)()>, PlayLimits::kCount> switches{{
      {"RealityCheck", &Options::OnRealityCheckPressed},
      {"AutoGames", &Options::OnAutoGamesPressed},
      {"LossLimit", &Options::OnLossLimitPressed},
      {"WinAbove", &Options::OnWinAbovePressed},
  }};
  for (size_t i = 0; i < switches.size(); ++i) {
    // Rows come at y 46, 4, -38 and -80. The pitch of 42 leaves 6 between switches 36 high, and
    // the last ends at -98, inside the plate's edge at -110.
    const Vec3 at{0, kPlate.y / 2 - 64 - 42 * float(i), 0};
    options.LimitLabels[i] =
        &option_switch(switches[i].first, plate, at, kSwitch, options, switches[i].second);
  }
}

void build_options(GameObject& root) {
  auto& object = kit::node("Options", &root);
  auto& options = object.add_component<Options>();
  auto& box = kit::node("OptionsBox", &root, kOptionsAway);
  art(box, art::kCabinetAtlas, "OptionsPanel", kOptionsPanel, kOptionsDepth,
      {0.12f, 0.14f, 0.22f, 0.97f});
  auto& tween = box.add_component<TweenPosition>(kOptionsAway, kOptionsInView, 0.4f);
  tween.easing = Tween::Easing::EaseOut;
  // Fades in as it slides, each time it opens.
  box.add_component<TweenAlpha>(0.f, 1.f, 0.4f);
  box.add_component<ResetTweens>();
  options.OptionsBox = &box;
  options.Tweenpos = &tween;
  // The knobs stand 85 either side of the centre and are 120 wide, which leaves 50 between them.
  // Their value labels use the same x, so move each pair together.
  options.MUSKnob = &knob("MUSKnob", box, -85, "OnMUSChange", object);
  options.SFXKnob = &knob("SFXKnob", box, 85, "OnSFXChange", object);
  options.MUSValue = &knob_value("MUSValue", box, -85);
  options.SFXValue = &knob_value("SFXValue", box, 85);
  // Under the panel, so the knobs' names stay in view.
  options.QuickPlayLabel = &option_switch("QuickPlay", box, {0, -kOptionsPanel.y / 2 - 22, 0},
                                          {220, 30}, options, &Options::OnQuickPlayPressed);
  limit_switches(box, options);
  // The machine's return variant, on its own plate under the switch.
  auto& info = kit::node("OptionsInfo", &box, {0, -kOptionsPanel.y / 2 - 56, 0});
  // Much wider than the panel to hold a long line of text. Its top is at -166 + 14 = -152, 5 below
  // the quick-play switch.
  kit::panel(info, {610, 28}, kOptionsDepth + 2, {0.12f, 0.14f, 0.22f, 0.97f});
  options.InfoLabel = &kit::label(kit::node("OptionsInfoLabel", &info), "", {600, 24}, 16,
                                  kOptionsDepth + 3, {0.85f, 0.87f, 0.95f, 1});

  // At the right end of the hold row, clear of its last button (Collect in a gamble).
  auto& toggle = kit::node("Button_Options", &root, glass::lower(954, 604));
  const std::string appendix(art::kOptionsAppendix);
  // The plain fallback plate has no lettering, so the word is added only when the drawn button is
  // not in the atlas; depth 46 puts it over the plate at 45.
  if (!Atlases::find(art::kButtonsAtlas, art::button_off_sprite(appendix)))
    kit::label(toggle, "OPTIONS", kToggle, 20, 46);
  art(toggle, art::kButtonsAtlas, art::button_off_sprite(appendix), kToggle, 45,
      {0.3f, 0.34f, 0.45f, 1});
  // The toggle hangs from the root and not from the box, so it stays on the glass while the panel
  // is away.
  kit::on_click(toggle, kToggle, kit::calls(options, &Options::OnOptionsPressed));
}

}  // namespace

// The comms label must already be under `root`: it is looked for once, and if it is not found the
// slide is left out with a warning while the rest is still built.
void build_banner_and_options(GameObject& root) {
  build_banner(root);
  add_comms_slide(root);
  build_options(root);
}

}  // namespace bv::game

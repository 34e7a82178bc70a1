/*
 * Prepares the scene's pop-up dialogs in two ways. The alert and the four pot wins are registered
 * as prefab factories, so their nodes are made when one is asked for by name, while the rate
 * dialog is built at once under the root. The factories look up "UIRoot" when they run, so that
 * node must exist by then. Button presses reach their component through weak handles held in the
 * callbacks.
 */
#include "src/scenes/game_scene_dialogs.h"

#include <array>
#include <string>

#include "engine/core/world.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/ui_button.h"
#include "src/assets/cabinet_layout.h"
#include "src/assets/feature_art.h"
#include "src/cabinet/alert.h"
#include "src/pots/pot_win.h"
#include "src/scenes/game_scene_sounds.h"
#include "src/scenes/look_behaviours.h"
#include "src/scenes/rate_this.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

constexpr int kDialogDepth = 90;
constexpr Color kGold{1, 0.84f, 0.2f, 1};
constexpr Color kPlate{0.06f, 0.05f, 0.16f, 0.97f};
constexpr Color kButtonFace{0.55f, 0.1f, 0.12f, 1};
constexpr Vec2 kButtonSize{190, 54};

// A labelled button of a dialog that calls `on_click`.
Label& dialog_button(GameObject& parent, const std::string& name, Vec3 at, std::string text,
                     std::function<void()> on_click) {
  auto& button = kit::node(name, &parent, at);
  kit::panel(button, kButtonSize, kDialogDepth + 1, kButtonFace);
  auto& label = kit::label(button, std::move(text), kButtonSize, 24, kDialogDepth + 2);
  kit::pressable(button, kButtonSize);
  // kit::pressable has to come first, since the UIButton it leaves on the node is fetched here and
  // used directly.
  button.get_component<bv::UIButton>()->on_click = std::move(on_click);
  return label;
}

GameObject& alert_box() {
  auto& box = kit::node("AlertGUI", World::find("UIRoot"));
  box.add_component<Anchor>();       // the middle of the screen, on either glass
  box.add_component<RenderQueue>();  // over any celebration or board, and so are its presses
  auto& gui = box.add_component<AlertGUI>();
  kit::panel(box, {560, 300}, kDialogDepth, kPlate);
  gui.LabelTitle = &kit::label(kit::node("Title", &box, {0, 110, 0}), "", {520, 40}, 32,
                               kDialogDepth + 1, kGold);
  gui.LabelDesc =
      &kit::label(kit::node("Desc", &box, {0, 20, 0}), "", {520, 130}, 22, kDialogDepth + 1);
  // A weak handle is captured instead of the reference, so a press that arrives after the alert is
  // destroyed does nothing.
  Weak<AlertGUI> handle = &gui;
  gui.LabelButton1 = &dialog_button(box, "AlertButton1", {-120, -100, 0}, "", [handle] {
    if (handle) handle->Button1();
  });
  gui.LabelButton2 = &dialog_button(box, "AlertButton2", {120, -100, 0}, "", [handle] {
    if (handle) handle->Button2();
  });
  return box;
}

// The pot's gems falling over the wheel (the sapphire is the diamond in the pot's blue).
ParticleEmitter& pot_shower(GameObject& parent, int pot) {
  // Indexed by pot without a check, so pot must be 0 to 3, as the registration loop gives it.
  static constexpr std::array<const char*, 4> kGems{"Gem_Diamond", "Gem_Ruby", "Gem_Diamond",
                                                    "Gem_Emerald"};
  auto& emitter = kit::node("Symbols", &parent, {0, 300, 0}).add_component<ParticleEmitter>();
  emitter.depth = kDialogDepth - 1;
  emitter.atlas = std::string(art::kFeaturesAtlas);
  emitter.sprite_name = kGems[size_t(pot)];
  // Pot 2 is tinted; the others get white, which leaves the sprite's own colours. The shifts split
  // the number into red, green and blue: 0x3366CC would give 0.2, 0.4 and 0.8.
  const unsigned rgb = pot == 2 ? layout::kPotLooks[2].colour : 0xFFFFFF;
  emitter.start_color = {float((rgb >> 16) & 0xFF) / 255, float((rgb >> 8) & 0xFF) / 255,
                         float(rgb & 0xFF) / 255, 1};
  // The end colour repeats the tint and lowers just the alpha, so gems fade without changing hue.
  emitter.end_color = {emitter.start_color.r, emitter.start_color.g, emitter.start_color.b, 0.3f};
  emitter.rate = 14;
  emitter.burst = 6;
  emitter.duration = 4;
  emitter.lifetime = 2.4f;
  emitter.spawn_extent = {320, 10};
  emitter.velocity_min = {-80, -60};
  emitter.velocity_max = {80, 40};
  emitter.gravity = {0, -260};
  emitter.start_size = 56;
  emitter.end_size = 40;
  emitter.spin_speed = 90;
  // Started once all the settings are in place.
  emitter.play();
  return emitter;
}

GameObject& pot_win(int pot) {
  auto& shower = kit::node("PotWin" + std::to_string(pot), World::find("UIRoot"));
  const auto& look = layout::kPotLooks[size_t(pot)];
  kit::panel(shower, {580, 130}, kDialogDepth, kPlate);
  kit::label(shower, std::string(look.name) + " POT WON!", {560, 110}, 44, kDialogDepth + 1, kGold);
  auto& win = shower.add_component<PotWin>();
  win.Chime = game_scene_clip("Sfx_dingding");
  // The shower's depth is one below the plate's, so gems pass behind the plate and its text.
  win.Symbols = &pot_shower(shower, pot);
  return shower;
}

void build_rate_this(GameObject& root) {
  auto& box = kit::node("RateThisDialog", &root, {0, 0, 0});
  box.add_component<Anchor>();
  kit::panel(box, {600, 320}, kDialogDepth, kPlate);
  kit::label(kit::node("Heading", &box, {0, 115, 0}), RateThis::HeadingText, {560, 40}, 32,
             kDialogDepth + 1, kGold);
  kit::label(kit::node("Body", &box, {0, 30, 0}), RateThis::BodyText, {540, 110}, 24,
             kDialogDepth + 1);
  auto& rate = kit::node("RateThis", &root).add_component<RateThis>();
  rate.DialogBox = &box;
  Weak<RateThis> handle = &rate;
  // Turns an answer method into a click callback. Both the handle and the method pointer are
  // copied into the inner lambda, which outlives this function, and the handle is tested at each
  // press.
  const auto call = [handle](void (RateThis::*answer)()) {
    return [handle, answer] {
      if (handle) (handle.get()->*answer)();
    };
  };
  // Buttons 190 wide on a pitch of 200 leave 10 between them and reach 295 either side, just
  // inside the box's 300.
  dialog_button(box, "RateYes", {-200, -105, 0}, "Rate it", call(&RateThis::OnRateThisYes));
  dialog_button(box, "RateLater", {0, -105, 0}, "Later", call(&RateThis::OnRateThisLater));
  dialog_button(box, "RateNo", {200, -105, 0}, "No thanks", call(&RateThis::OnRateThisNo));
}

}  // namespace

void build_game_scene_dialogs(GameObject& root) {
  kit::node("Alert", &root).add_component<Alert>();
  World::register_prefab(AlertGUI::kPrefab, alert_box);
  for (int pot = 0; pot < 4; ++pot)
    World::register_prefab("PotWin" + std::to_string(pot),
                           [pot]() -> GameObject& { return pot_win(pot); });
  build_rate_this(root);
}

}  // namespace bv::game

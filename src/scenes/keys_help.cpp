#include "src/scenes/keys_help.h"

#include "engine/core/world.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/ui_button.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {
namespace {

constexpr int kDepth = 90;
constexpr float kRowPitch = 30;
constexpr float kTextSize = 18;
// The keys right-aligned up to a gutter, the actions left-aligned from it, both within the panel
// at its font size (the longest action, the gamble's J / K / A line, is about 350 units).
constexpr Vec2 kPanel{720, 640};
constexpr float kGutter = -70, kGap = 20, kKeysWidth = 210, kActionWidth = 400;
constexpr Color kGold{1, 0.84f, 0.2f, 1};

void toggle(GameObject& overlay) {
  overlay.set_active(!overlay.active_self());
}

}  // namespace

void build_keys_help(GameObject& root) {
  auto& overlay = kit::node("KeysHelp", &root);
  overlay.add_component<Anchor>();  // the middle of the screen, on either glass
  kit::panel(overlay, kPanel, kDepth, {0.04f, 0.02f, 0.1f, 0.94f});
  kit::label(kit::node("KeysTitle", &overlay, {0, kPanel.y / 2 - 36, 0}), "KEYS", {400, 40}, 32,
             kDepth + 1, kGold);
  float y = kPanel.y / 2 - 84;
  for (const KeyHelpLine& line : kKeyHelp) {
    auto& keys =
        kit::label(kit::node("Keys", &overlay, {kGutter - kGap / 2 - kKeysWidth / 2, y, 0}),
                   std::string(line.keys), {kKeysWidth, kRowPitch}, kTextSize, kDepth + 1, kGold);
    keys.align = TextAlign::Right;
    auto& action =
        kit::label(kit::node("Action", &overlay, {kGutter + kGap / 2 + kActionWidth / 2, y, 0}),
                   std::string(line.action), {kActionWidth, kRowPitch}, kTextSize, kDepth + 1);
    action.align = TextAlign::Left;
    y -= kRowPitch;
  }
  kit::pressable(overlay, kPanel);
  overlay.get_component<bv::UIButton>()->on_click = [&overlay] { toggle(overlay); };
  overlay.set_active(false);
  if (auto* help = World::find("Button_Help"); help && help->get_component<bv::UIButton>())
    help->get_component<bv::UIButton>()->on_click = [&overlay] { toggle(overlay); };
}

}  // namespace bv::game

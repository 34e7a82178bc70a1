#include <functional>

#include "engine/widgets/ui_button.h"
#include "src/assets/game_sounds.h"
#include "src/scenes/help_pages.h"
#include "src/scenes/help_scene.h"
#include "src/scenes/my_ui_root.h"
#include "src/scenes/scene_art.h"
#include "src/scenes/scene_kit.h"
#include "src/scenes/screen_fit_bars.h"

namespace bv::game {
namespace {

constexpr int kShowingDepth = 10, kNextDepth = 30, kButtonDepth = 60;
constexpr Vec2 kButtonSize{180, 56};
constexpr float kButtonY = -340, kButtonX = 400;

GameObject& screen(GameObject& root, const char* name, int depth, const KeyHelp& keys) {
  auto& node = kit::node(name, &root);
  for (int page = 0; page < kHelpPageCount; ++page) build_help_page(node, page, depth, keys);
  return node;
}

void button(GameObject& root, const char* name, float x, const char* caption,
            std::function<void()> on_click) {
  auto& node = kit::node(name, &root, {x, kButtonY, 0});
  kit::panel(node, kButtonSize, kButtonDepth, {0.55f, 0.1f, 0.1f, 1});
  kit::label(kit::node("Caption", &node), caption, kButtonSize, 28, kButtonDepth + 1);
  kit::pressable(node, kButtonSize);
  node.get_component<bv::UIButton>()->on_click = std::move(on_click);
}

}  // namespace

void build_help_scene(const KeyHelp& keys) {
  SceneArt::Register();
  auto& root = kit::node("UIRoot", nullptr);
  root.add_component<MyUIRoot>();
  root.add_component<ScreenFitBars>();
  auto& help = root.add_component<HelpScene>();
  help.ScreenShowing = &screen(root, "ScreenShowing", kShowingDepth, keys);
  help.ScreenNext = &screen(root, "ScreenNext", kNextDepth, keys);
  help.PageCount = kHelpPageCount;
  help.SFX_Slide = GameSounds::get("SFX_Slide");
  button(root, "HelpBack", -kButtonX, "BACK", [&help] { help.BackPressed(); });
  button(root, "HelpNext", kButtonX, "NEXT", [&help] { help.NextPressed(); });
}

}  // namespace bv::game

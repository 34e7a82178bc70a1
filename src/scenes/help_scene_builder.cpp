/*
 * Puts the help scene together: two full sets of pages for the sliding pair, the component that
 * turns them, and the buttons on top. Pages use their base depth and the one above it, so bases of
 * 10, 30 and 60 keep the layers apart.
 */
#include "src/assets/game_sounds.h"
#include "src/scenes/help_pages.h"
#include "src/scenes/help_scene.h"
#include "src/scenes/my_ui_root.h"
#include "src/scenes/recall_view.h"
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
  // Pages are added in index order because show_page takes a child's position as its page number.
  for (int page = 0; page < kHelpPageCount; ++page) build_help_page(node, page, depth, keys);
  return node;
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
  // Next ignores presses while this is 0.
  help.PageCount = kHelpPageCount;
  help.SFX_Slide = GameSounds::get("SFX_Slide");
  kit::button(root, "HelpBack", {-kButtonX, kButtonY, 0}, "BACK", kButtonSize, kButtonDepth,
              [&help] { help.BackPressed(); });
  kit::button(root, "HelpNext", {kButtonX, kButtonY, 0}, "NEXT", kButtonSize, kButtonDepth,
              [&help] { help.NextPressed(); });
  add_recall_opener(root, "RECALL", {0, kButtonY, 0});
}

}  // namespace bv::game

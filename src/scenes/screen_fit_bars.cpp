/*
 * Covers the screen outside the layout with two backdrop sprites. They are created once as
 * children of the object the component sits on, then placed again every frame from the current
 * viewport. Positions are worked out in screen pixels and converted to the root's own units last.
 */
#include "src/scenes/screen_fit_bars.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/widgets/screen.h"
#include "src/assets/art_names.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {

void ScreenFitBars::awake() {
  for (size_t i = 0; i < bars_.size(); ++i) {
    auto& bar = kit::node("ScreenFitBar" + std::to_string(i), &game_object());
    // Size zero is a placeholder; place() sets the real one.
    bars_[i] = &kit::sprite(bar, art::kCabinetAtlas, "Backdrop", {0, 0}, kDepth);
  }
  place();
}

void ScreenFitBars::place() {
  const Screen::PixelRect v = Screen::layout_viewport();
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Margins of half a pixel or less count as rounding, not as a gap.
  const bool beside = v.x > 0.5f, above = v.y > 0.5f;
  // In pixels: the two bars' centres and size.
  Vec2 size{}, first{}, second{};
  if (beside) {
    // With a 1920 × 1080 screen and a margin of 240, both bars are 240 × 1080, centred at x 120
    // and 1800.
    size = {v.x, h};
    first = {v.x / 2, h / 2};
    second = {w - v.x / 2, h / 2};
  } else if (above) {
    size = {w, v.y};
    first = {w / 2, v.y / 2};
    second = {w / 2, h - v.y / 2};
  }
  const Vec3 scale = Screen::layout_root_scale();
  const float layout_per_pixel = 1 / (scale.x * Screen::pixels_per_unit());
  const Vec2 centres[] = {first, second};
  for (size_t i = 0; i < bars_.size(); ++i) {
    auto* bar = bars_[i].get();
    // The references are weak, so a destroyed bar is passed over.
    if (!bar) continue;
    bar->visible = beside || above;
    const Vec2 world = Screen::pixel_to_world(centres[i]);
    // Bars are children of the scaled root, so the world point is divided by its scale.
    bar->game_object().transform.local_position = {world.x / scale.x, world.y / scale.y, 0};
    // A pixel more each way, so no seam shows where a bar meets the layout.
    bar->size = {(size.x + 2) * layout_per_pixel, (size.y + 2) * layout_per_pixel};
  }
}

}  // namespace bv::game

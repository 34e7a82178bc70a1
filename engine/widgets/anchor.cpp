/*
 * Turns a side of the viewport into a world position: side and relative offset give a fraction,
 * the fraction gives a pixel, the pixel offset shifts it, and the screen maps the result to the
 * world.
 */
#include "engine/widgets/anchor.h"

#include "engine/core/game_object.h"
#include "engine/widgets/screen.h"

namespace bv {
namespace {

// The side's point as fractions of the screen, from the bottom left.
Vec2 side_fraction(Anchor::Side side) {
  switch (side) {
    case Anchor::Side::BottomLeft:
      return {0, 0};
    case Anchor::Side::Left:
      return {0, 0.5f};
    case Anchor::Side::TopLeft:
      return {0, 1};
    case Anchor::Side::Top:
      return {0.5f, 1};
    case Anchor::Side::TopRight:
      return {1, 1};
    case Anchor::Side::Right:
      return {1, 0.5f};
    case Anchor::Side::BottomRight:
      return {1, 0};
    case Anchor::Side::Bottom:
      return {0.5f, 0};
    case Anchor::Side::Center:
      // Shares the return below the switch.
      break;
  }
  return {0.5f, 0.5f};
}

}  // namespace

Vec2 Anchor::target_pixel() const {
  // Added before scaling: Top with an offset of (0, -0.1) in a viewport 1000 pixels high lands 900
  // above v.y.
  const Vec2 f = side_fraction(side) + relative_offset;
  const Screen::PixelRect v = Screen::layout_viewport();
  return Vec2{v.x + f.x * v.width, v.y + f.y * v.height} + pixel_offset;
}

void Anchor::apply() {
  const Vec2 w = Screen::pixel_to_world(target_pixel());
  GameObject& o = game_object();
  o.set_world_position({w.x, w.y, o.world_position().z});
}

}  // namespace bv

/*
 * Maps between pixels, world units and the layout from one shared static size, camera and fit.
 * Both axes divide by half the screen height, which keeps world units square at any aspect. The
 * layout functions find the viewport in pixels first, then turn it into a root scale.
 */
#include "engine/widgets/screen.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace bv {
namespace {
[[maybe_unused]] const bool registered = [] {
  StaticState::on_reset([] {
    Screen::set_size(Screen::kLayoutWidth, Screen::kLayoutHeight);
    Screen::set_camera({});
    Screen::set_fit(ScreenFit::Stretch);
  });
  return true;
}();
}  // namespace

void Screen::set_size(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

Vec2 Screen::pixel_to_world(Vec2 pixel) {
  const float half_h = height_ / 2.0f;
  return {camera_.x + (pixel.x - width_ / 2.0f) / half_h, camera_.y + (pixel.y - half_h) / half_h};
}

Vec2 Screen::world_to_pixel(Vec2 world) {
  const float half_h = height_ / 2.0f;
  return {(world.x - camera_.x) * half_h + width_ / 2.0f, (world.y - camera_.y) * half_h + half_h};
}

Screen::PixelRect Screen::layout_viewport() {
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  if (fit_ == ScreenFit::Stretch) return {0, 0, w, h};
  // On 1920 x 1080 the smaller ratio is 1080 / 768 = 1.40625, giving a 1440 x 1080 viewport that
  // starts at x = 240.
  const float s = std::min(w / kLayoutWidth, h / kLayoutHeight);
  const float lw = s * kLayoutWidth, lh = s * kLayoutHeight;
  return {(w - lw) / 2, (h - lh) / 2, lw, lh};
}

Vec3 Screen::layout_root_scale() {
  const float unit = 2.0f / height_;
  const PixelRect v = layout_viewport();
  return {unit * v.width / kLayoutWidth, unit * v.height / kLayoutHeight, unit};
}

}  // namespace bv

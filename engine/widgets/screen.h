#pragma once
// The screen size in pixels and the interface camera's mapping between pixels and world units.
// The camera is orthographic, 2 units high, centred on its position (the origin unless a scene
// moves it, as the sliding glass does), y up; pixels have their origin at the bottom left. The
// window front end sets the size at start and on every resize (and after
// StaticState::reset_all, which puts it back to the headless 1024 x 768 and the camera to the
// origin). Hit tests, anchors and the renderer all use this one mapping.
#include "engine/core/math.h"

namespace bv {

class Screen {
 public:
  // The size every scene is laid out at; a 4:3 screen shows it unstretched.
  static constexpr int kLayoutWidth = 1024;
  static constexpr int kLayoutHeight = 768;

  static int width() { return width_; }
  static int height() { return height_; }
  // Sizes below one pixel are raised to one, so the mapping never divides by zero.
  static void set_size(int width, int height);

  // The world point at the centre of the screen.
  static Vec2 camera() { return camera_; }
  static void set_camera(Vec2 world) { camera_ = world; }
  // The camera's view height in world units.
  static constexpr float kViewHeight = 2;

  // x_w = cx + (px - W/2) / (H/2), y_w = cy + (py - H/2) / (H/2).
  static Vec2 pixel_to_world(Vec2 pixel);
  static Vec2 world_to_pixel(Vec2 world);
  static float pixels_per_unit() { return height_ / 2.0f; }
  // The scale of a layout root that makes its 1024 x 768 units fill the screen (stretched
  // sideways off 4:3; one depth unit is one pixel's worth).
  static Vec3 layout_root_scale();

 private:
  static inline int width_ = kLayoutWidth;
  static inline int height_ = kLayoutHeight;
  static inline Vec2 camera_{};
};

}  // namespace bv

#pragma once
// The screen size in pixels and the interface camera's mapping between pixels and world units.
// The camera is orthographic, 2 units high, centred on its position (the origin unless a scene
// moves it, as the sliding glass does), y up; pixels have their origin at the bottom left. The
// window front end sets the size at start and on every resize (and after
// StaticState::reset_all, which puts it back to the headless 1024 x 768 and the camera to the
// origin). Hit tests, anchors and the renderer all use this one mapping.
//
// Fitting the layout: stretched (the 1024 x 768 layout fills the whole screen, stretched off
// 4:3) or keeping its aspect (scaled to the largest 4:3 rectangle that fits, centred; the rest of
// the screen is left to the scene to fill). Layout roots, anchors and the sliding glass follow
// the layout's viewport, and touches reach the layout through the same transform.
#include "engine/core/math.h"

namespace bv {

enum class ScreenFit { Stretch, KeepAspect };

class Screen {
 public:
  // A rectangle in pixels, origin bottom left.
  struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
  };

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
  static ScreenFit fit() { return fit_; }
  static void set_fit(ScreenFit fit) { fit_ = fit; }
  // Where the 1024 x 768 layout lands on the screen.
  static PixelRect layout_viewport();
  // The scale of a layout root (at the origin) that puts its 1024 x 768 units on the layout's
  // viewport; one depth unit is one pixel's worth.
  static Vec3 layout_root_scale();
  // The world height the layout spans (the view height when stretched).
  static float layout_world_height() { return layout_root_scale().y * kLayoutHeight; }

 private:
  static inline int width_ = kLayoutWidth;
  static inline int height_ = kLayoutHeight;
  static inline Vec2 camera_{};
  static inline ScreenFit fit_ = ScreenFit::Stretch;
};

}  // namespace bv

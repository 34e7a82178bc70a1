#pragma once
// Small components that set how their object is drawn.
//   RenderQueue  at start, every widget of the object and below it draws in front of (FRONT) or
//                behind (BACK) everything else, whatever their depths
//   ResetTweens  each time the object is shown, its first alpha, position and scale tweens
//                (on it or below it) run again from their start
//   UVRect       at start, the object's pictures show the window `uvrect` (pixels of a
//                1024 × 800 sheet) through a texture offset and scale
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bv::game {

class RenderQueue : public Component {
 public:
  enum class RenderType { FRONT = 0, BACK = 1 };
  RenderType m_type = RenderType::FRONT;

  void start() override;
};

class ResetTweens : public Component {
 public:
  void on_enable() override;
};

class UVRect : public Component {
 public:
  static constexpr float kSheetWidth = 1024, kSheetHeight = 800;
  struct Rect {
    float x = 0, y = 0, width = kSheetWidth, height = kSheetHeight;
  };
  Rect uvrect;
  // What it gave the pictures, in fractions of the sheet.
  Vec2 texture_offset{}, texture_scale{1, 1};

  void start() override;
};

}  // namespace bv::game

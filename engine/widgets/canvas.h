#pragma once
// What a widget draws with. The window front end implements it on SDL; tests use a recording
// canvas. Positions are in world units; the canvas maps them through the interface camera
// (orthographic, 2 units high, centred on its position, Screen::camera, y up).
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/widgets/image.h"

namespace bv {

enum class TextAlign { Left, Center, Right };

// A quad in world space: centre, size and rotation about the centre (degrees, anticlockwise).
struct Quad {
  Vec2 center;
  Vec2 size;
  float rotation = 0;
};

// How much of a sprite is shown, for fill bars and wipes.
struct Fill {
  enum class Direction { Horizontal, Vertical, Radial };
  Direction direction = Direction::Horizontal;
  float amount = 1;  // 0..1
  bool invert = false;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void draw_sprite(const SpriteFrame& frame, const Quad& quad, Color tint,
                           const Fill& fill) = 0;
  virtual void fill_rect(const Quad& quad, Color color) = 0;
  // `height` is the line height in world units; the text is laid out inside `box`.
  virtual void draw_text(std::string_view text, const Quad& box, float height, TextAlign align,
                         Color color) = 0;
  // Triangles of `points` (world units), three indexes each, coloured per point. `uvs` place
  // each point on the texture, 0..1 across the frame's rect with v from its bottom; a frame
  // without an image draws the colours alone.
  virtual void draw_triangles(const SpriteFrame& texture, std::span<const Vec2> points,
                              std::span<const Vec2> uvs, std::span<const Color> colors,
                              std::span<const int> indices) = 0;
};

}  // namespace bv

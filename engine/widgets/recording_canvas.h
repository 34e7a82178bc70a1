#pragma once
// A canvas that only records what it was asked to draw, in order: tests of widgets and of the
// game's screens read it instead of pixels.
#include <string>
#include <vector>

#include "engine/widgets/canvas.h"

namespace bv {

struct DrawCall {
  enum class Kind { Sprite, Rect, Text, Triangles };
  Kind kind = Kind::Rect;
  Quad quad;
  Color color;
  const Image* image = nullptr;  // sprites, triangles
  PixelRect rect;                // sprites, triangles
  Fill fill;                     // sprites
  std::string text;              // text
  float height = 0;              // text
  TextAlign align = TextAlign::Left;
  std::vector<Vec2> points, uvs;  // triangles
  std::vector<Color> colors;      // triangles
  std::vector<int> indices;       // triangles
};

class RecordingCanvas : public Canvas {
 public:
  std::vector<DrawCall> calls;

  void draw_sprite(const SpriteFrame& frame, const Quad& quad, Color tint,
                   const Fill& fill) override;
  void fill_rect(const Quad& quad, Color color) override;
  void draw_text(std::string_view text, const Quad& box, float height, TextAlign align,
                 Color color) override;
  void draw_triangles(const SpriteFrame& texture, std::span<const Vec2> points,
                      std::span<const Vec2> uvs, std::span<const Color> colors,
                      std::span<const int> indices) override;
};

}  // namespace bv

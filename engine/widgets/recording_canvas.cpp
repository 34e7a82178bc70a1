/*
 * Appends one DrawCall per request to a single list, so position in the list is paint order. Each
 * method sets just the fields its kind uses and leaves the others at their defaults, so a reader
 * checks the kind first.
 */
#include "engine/widgets/recording_canvas.h"

namespace bv {

void RecordingCanvas::draw_sprite(const SpriteFrame& frame, const Quad& quad, Color tint,
                                  const Fill& fill) {
  DrawCall c;
  c.kind = DrawCall::Kind::Sprite;
  c.quad = quad;
  c.color = tint;
  // A bare pointer, enough to compare identity; it does not keep the image alive.
  c.image = frame.image.get();
  c.rect = frame.rect;
  c.fill = fill;
  calls.push_back(std::move(c));
}

void RecordingCanvas::fill_rect(const Quad& quad, Color color) {
  DrawCall c;
  c.kind = DrawCall::Kind::Rect;
  c.quad = quad;
  c.color = color;
  calls.push_back(std::move(c));
}

void RecordingCanvas::draw_text(std::string_view text, const Quad& box, float height,
                                TextAlign align, Color color) {
  DrawCall c;
  c.kind = DrawCall::Kind::Text;
  c.quad = box;
  c.color = color;
  c.text = std::string(text);
  c.height = height;
  c.align = align;
  calls.push_back(std::move(c));
}

void RecordingCanvas::draw_triangles(const SpriteFrame& texture, std::span<const Vec2> points,
                                     std::span<const Vec2> uvs, std::span<const Color> colors,
                                     std::span<const int> indices) {
  DrawCall c;
  c.kind = DrawCall::Kind::Triangles;
  c.image = texture.image.get();
  c.rect = texture.rect;
  // The spans only view the caller's buffers, which may be reused for the next draw, so their
  // contents are copied.
  c.points.assign(points.begin(), points.end());
  c.uvs.assign(uvs.begin(), uvs.end());
  c.colors.assign(colors.begin(), colors.end());
  c.indices.assign(indices.begin(), indices.end());
  calls.push_back(std::move(c));
}

}  // namespace bv

#pragma once
// A drawable component. Its quad is `size` (layout units) centred on its object's world
// position, scaled by the world scale and turned by the object's z rotation. Widgets draw in
// ascending `sorting_order`, then ascending `depth`; equal keys keep hierarchy order (parents
// before children). A turn about the vertical axis (a carousel, a tablet flipping) narrows the
// quad's width by its cosine, a turn about the horizontal axis (a coin tumbling) its height, and
// once the quad faces away the widget shows its back, shaded.
#include <vector>

#include "engine/core/component.h"
#include "engine/widgets/canvas.h"

namespace bv {

class Widget : public Component {
 public:
  int depth = 0;
  // A coarse layer above depth: a whole group drawn in front of (1) or behind (-1) the rest.
  int sorting_order = 0;
  Color color{1, 1, 1, 1};
  float alpha = 1;  // multiplies color.a
  Vec2 size{100, 100};
  bool visible = true;

  virtual void draw(Canvas& canvas) const = 0;
  Quad world_quad() const;
  Color draw_color() const;
  // Facing away: turned past 90 degrees about the vertical or the horizontal axis, not both.
  bool shows_back() const;
  // Draw order: true when `a` draws before `b` (ties keep their list order).
  static bool draws_before(const Widget& a, const Widget& b) {
    return a.sorting_order != b.sorting_order ? a.sorting_order < b.sorting_order
                                              : a.depth < b.depth;
  }
  bool drawable() const { return visible && is_active_and_enabled(); }
};

// Every drawable widget of the world in draw order, into `out` (cleared first).
void draw_list(std::vector<const Widget*>& out);
void draw_world(Canvas& canvas);

}  // namespace bv

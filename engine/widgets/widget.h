#pragma once
// A drawable component. Its quad is `size` (layout units) centred on its object's world
// position, scaled by the world scale and turned by the object's z rotation. Widgets draw in
// ascending `depth`; equal depths keep hierarchy order (parents before children). A turn about
// the vertical axis (a carousel, a tablet flipping) narrows the quad by its cosine, and once it
// has turned past 90 degrees the widget shows its back, shaded.
#include <vector>

#include "engine/core/component.h"
#include "engine/widgets/canvas.h"

namespace bv {

class Widget : public Component {
 public:
  int depth = 0;
  Color color{1, 1, 1, 1};
  float alpha = 1;  // multiplies color.a
  Vec2 size{100, 100};
  bool visible = true;

  virtual void draw(Canvas& canvas) const = 0;
  Quad world_quad() const;
  Color draw_color() const;
  // Turned more than 90 degrees about the vertical axis.
  bool shows_back() const;
  bool drawable() const { return visible && is_active_and_enabled(); }
};

// Every drawable widget of the world in draw order, into `out` (cleared first).
void draw_list(std::vector<const Widget*>& out);
void draw_world(Canvas& canvas);

}  // namespace bv

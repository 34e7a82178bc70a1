#include "engine/widgets/widget.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace bv {

Quad Widget::world_quad() const {
  const GameObject& o = game_object();
  const Vec3 p = o.world_position();
  const Vec3 s = o.world_scale();
  return Quad{{p.x, p.y}, {size.x * s.x, size.y * s.y}, o.world_z_rotation()};
}

void draw_list(std::vector<const Widget*>& out) {
  World::components(out);
  std::erase_if(out, [](const Widget* w) { return !w->drawable(); });
  std::stable_sort(out.begin(), out.end(),
                   [](const Widget* a, const Widget* b) { return a->depth < b->depth; });
}

void draw_world(Canvas& canvas) {
  static std::vector<const Widget*> list;  // kept: the world is drawn every frame
  draw_list(list);
  for (const auto* w : list) w->draw(canvas);
}

}  // namespace bv

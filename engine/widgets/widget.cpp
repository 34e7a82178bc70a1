#include "engine/widgets/widget.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace bv {

Quad Widget::world_quad() const {
  const GameObject& o = game_object();
  const Vec3 p = o.world_position();
  const Vec3 s = o.world_scale();
  float rotation = 0;
  for (const GameObject* g = &o; g; g = g->parent()) rotation += g->transform.local_euler.z;
  return Quad{{p.x, p.y}, {size.x * s.x, size.y * s.y}, rotation};
}

std::vector<const Widget*> draw_list() {
  std::vector<const Widget*> out;
  for (auto* root : World::roots()) {
    std::vector<Widget*> found;
    root->get_components_in_children(found);
    for (auto* w : found) {
      if (w->drawable()) out.push_back(w);
    }
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Widget* a, const Widget* b) { return a->depth < b->depth; });
  return out;
}

void draw_world(Canvas& canvas) {
  for (const auto* w : draw_list()) w->draw(canvas);
}

}  // namespace bv

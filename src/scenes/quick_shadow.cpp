#include "src/scenes/quick_shadow.h"

#include <cmath>
#include <numbers>

#include "engine/widgets/widget.h"

namespace bv::game {
namespace {

// A little down and to the right of where the ray landed, as if lit from the upper left.
constexpr Vec3 kNudge{0.05f, -0.005f, 0};
constexpr float kFlat = 0.01f;

}  // namespace

void QuickShadow::update() {
  const GameObject* caster = ParentToShadow.get();
  if (!caster) return;
  const auto hit = ray_cast_down(caster->world_position(), kReach, layermask);
  if (!hit) return;
  if (hit->object->layer != kGroundLayer) {
    show(false);
    return;
  }
  show(true);
  game_object().set_world_position(hit->point + kNudge);
  const float spread = hit->distance + 1;
  const Transform& from = caster->transform;
  transform().local_scale = {spread * from.local_scale.x, spread * from.local_scale.y, kFlat};
  // Drawn flat, a shadow lying on the surface is seen edge on: it tilts (about z) with the
  // surface's slope, and the caster's turn about the normal, which is upright there, is a turn
  // about y, narrowing the shadow as the caster narrows.
  const float tilt = std::atan2(-hit->normal.x, hit->normal.y) * 180 / std::numbers::pi_v<float>;
  transform().local_euler = {0, from.local_euler.y, tilt};
}

// Its widgets, not its object: a hidden object would stop casting.
void QuickShadow::show(bool on) {
  for (const auto& c : game_object().components())
    if (auto* w = dynamic_cast<Widget*>(c.get())) w->visible = on;
}

}  // namespace bv::game

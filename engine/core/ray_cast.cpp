/*
 * Tests a vertical ray against the top face of each enabled static box, then of each enabled body,
 * and keeps the closest hit. Boxes are axis-aligned, so a footprint check in x and z and one
 * subtraction in y are enough.
 */
#include "engine/core/ray_cast.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/physics_body.h"

namespace bv {
namespace {

// Where a downward ray from `origin` meets the top of the box, if within `length`.
std::optional<RayHit> hit_box(GameObject& object, Vec3 centre, Vec3 half, Vec3 origin,
                              float length) {
  // The edge counts as inside: with half.x 10, an origin exactly 10 away in x can still hit.
  if (std::abs(origin.x - centre.x) > half.x || std::abs(origin.z - centre.z) > half.z)
    return std::nullopt;
  const float top = centre.y + half.y;
  const float distance = origin.y - top;
  if (distance <= 0 || distance > length) return std::nullopt;  // inside, below, or too far
  return RayHit{&object, {origin.x, top, origin.z}, distance, {0, 1, 0}};
}

void keep_nearest(std::optional<RayHit>& best, std::optional<RayHit> hit) {
  // The strict comparison keeps the earlier hit on a tie, so a static box wins over a body whose
  // top is at the same height.
  if (hit && (!best || hit->distance < best->distance)) best = hit;
}

}  // namespace

std::optional<RayHit> ray_cast_down(Vec3 origin, float length, uint32_t layer_mask) {
  std::optional<RayHit> best;
  for (StaticBox* box : StaticBox::enabled_boxes()) {
    GameObject& o = box->game_object();
    if (layer_in_mask(o.layer, layer_mask))
      keep_nearest(best,
                   hit_box(o, box->world_centre(), box->world_half_extents(), origin, length));
  }
  for (PhysicsBody* body : PhysicsBody::enabled_bodies()) {
    GameObject& o = body->game_object();
    if (layer_in_mask(o.layer, layer_mask))
      keep_nearest(best,
                   hit_box(o, o.world_position(), body->world_half_extents(), origin, length));
  }
  return best;
}

}  // namespace bv

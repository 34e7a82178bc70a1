/*
 * Draws a triangle mesh by moving its vertices to the world, tinting their colours and filtering
 * the triangles before a single canvas call. The buffers are members refilled on each draw, so
 * their capacity is reused and one mesh must not be drawn from two threads at once.
 */
#include "engine/widgets/mesh.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"

namespace bv {
namespace {

// Twice the signed area: negative for a clockwise turn a → b → c with y up.
float winding(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

void Mesh::draw(Canvas& canvas) const {
  if (vertices.empty() || triangles.size() < 3) return;
  const GameObject& o = game_object();
  const Vec3 p = o.world_position();
  const Vec3 s = o.world_scale();
  const float a = o.world_z_rotation() * std::numbers::pi_v<float> / 180;
  const float cs = std::cos(a), sn = std::sin(a);
  const Color tint = draw_color();

  world_points_.clear();
  uv_buffer_.clear();
  color_buffer_.clear();
  for (size_t i = 0; i < vertices.size(); ++i) {
    const float x = vertices[i].x * s.x, y = vertices[i].y * s.y;
    // Scales, turns, then moves: (1, 0) at scale 2 turned by 90 degrees lands at p + (0, 2).
    world_points_.push_back({p.x + x * cs - y * sn, p.y + x * sn + y * cs});
    // Short uvs or colors are filled with defaults, keeping one entry per vertex.
    uv_buffer_.push_back(i < uvs.size() ? uvs[i] : Vec2{});
    const Color c = i < colors.size() ? colors[i] : Color{};
    color_buffer_.push_back({tint.r * c.r, tint.g * c.g, tint.b * c.b, tint.a * c.a});
  }

  drawn_.clear();
  const int count = static_cast<int>(vertices.size());
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int i = triangles[t], j = triangles[t + 1], k = triangles[t + 2];
    // Must come before the winding test, which indexes world_points_.
    if (i < 0 || j < 0 || k < 0 || i >= count || j >= count || k >= count) continue;
    // Measured after scaling, so mirroring one axis swaps the culled side. Triangles of zero area
    // are dropped too.
    if (cull_back_faces && winding(world_points_[i], world_points_[j], world_points_[k]) >= 0)
      continue;
    drawn_.insert(drawn_.end(), {i, j, k});
  }
  if (drawn_.empty()) return;
  canvas.draw_triangles(texture, world_points_, uv_buffer_, color_buffer_, drawn_);
}

}  // namespace bv

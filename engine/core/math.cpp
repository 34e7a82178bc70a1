#include "engine/core/math.h"

#include <numbers>

namespace bv {
namespace {

Mat4 rotation_axis(int axis, float deg) {
  const float r = deg * std::numbers::pi_v<float> / 180.f;
  const float c = std::cos(r), s = std::sin(r);
  Mat4 m;
  const int a = (axis + 1) % 3, b = (axis + 2) % 3;
  m.at(a, a) = c;
  m.at(a, b) = -s;
  m.at(b, a) = s;
  m.at(b, b) = c;
  return m;
}

// Translation × scale written out. Adding 0 turns -0 into 0 as the matrix product does, so an
// unturned trs gives the same bits either way.
Mat4 translation_scale(Vec3 t, Vec3 s) {
  Mat4 m;
  m.at(0, 0) = s.x + 0.f;
  m.at(1, 1) = s.y + 0.f;
  m.at(2, 2) = s.z + 0.f;
  m.at(0, 3) = t.x + 0.f;
  m.at(1, 3) = t.y + 0.f;
  m.at(2, 3) = t.z + 0.f;
  return m;
}

}  // namespace

Mat4 Mat4::trs(Vec3 t, Vec3 e, Vec3 s) {
  // UI objects seldom turn: skip the trig and the products by exact identities.
  if (e == Vec3{}) return translation_scale(t, s);
  Mat4 tm;
  tm.at(0, 3) = t.x;
  tm.at(1, 3) = t.y;
  tm.at(2, 3) = t.z;
  Mat4 sm;
  sm.at(0, 0) = s.x;
  sm.at(1, 1) = s.y;
  sm.at(2, 2) = s.z;
  const Mat4 rot = rotation_axis(1, e.y) * rotation_axis(0, e.x) * rotation_axis(2, e.z);
  return tm * rot * sm;
}

}  // namespace bv

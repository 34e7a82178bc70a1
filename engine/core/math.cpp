#include "engine/core/math.h"

namespace bv {
namespace {

Mat4 rotation_axis(int axis, float deg) {
  const float r = deg * 3.14159265358979f / 180.f;
  const float c = std::cos(r), s = std::sin(r);
  Mat4 m;
  const int a = (axis + 1) % 3, b = (axis + 2) % 3;
  m.at(a, a) = c;
  m.at(a, b) = -s;
  m.at(b, a) = s;
  m.at(b, b) = c;
  return m;
}

}  // namespace

Mat4 Mat4::trs(Vec3 t, Vec3 e, Vec3 s) {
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

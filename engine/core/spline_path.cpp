/*
 * Samples each segment once at construction to build a table of running length, then turns a
 * distance into a segment and parameter by binary search and interpolation in that table. A path
 * of one point stays at that point, with length 0.
 */
#include "engine/core/spline_path.h"

#include <algorithm>
#include <cmath>

namespace bv {
namespace {

float distance(Vec3 a, Vec3 b) {
  const Vec3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

SplinePath::SplinePath(std::vector<Vec3> points) : points_(std::move(points)) {
  if (points_.size() < 2) return;
  lengths_.push_back(0);
  Vec3 last = points_.front();
  for (size_t s = 0; s + 1 < points_.size(); ++s) {
    for (int i = 1; i <= kSamples; ++i) {
      const Vec3 p = bezier(s, static_cast<float>(i) / kSamples);
      lengths_.push_back(lengths_.back() + distance(last, p));
      last = p;
    }
  }
}

// At either end of the path the missing neighbour is replaced by the end point itself. For points
// at x 0, 6 and 12, segment 0 gets handles at 1 and 4. `s` must be less than n - 1.
Vec3 SplinePath::bezier(size_t s, float t) const {
  const size_t n = points_.size();
  const Vec3 p0 = points_[s], p3 = points_[s + 1];
  const Vec3 before = points_[s == 0 ? 0 : s - 1];
  const Vec3 after = points_[std::min(s + 2, n - 1)];
  const Vec3 p1 = p0 + (p3 - before) * (1.f / 6.f);
  const Vec3 p2 = p3 - (after - p0) * (1.f / 6.f);
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vec3 SplinePath::position_at(float d) const {
  if (points_.empty()) return {};
  if (lengths_.empty()) return points_.front();
  d = std::clamp(d, 0.f, length());
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
  if (it == lengths_.end()) return points_.back();
  const auto i = static_cast<size_t>(it - lengths_.begin());  // sample i is past d, i >= 1
  const float a = lengths_[i - 1], b = lengths_[i];
  const float along = b > a ? (d - a) / (b - a) : 0;
  // Sample i = 40 gives segment 39 / 32 = 1; with `along` 0.5, t is (7 + 0.5) / 32, about 0.234.
  const size_t segment = (i - 1) / kSamples;
  const float t = (static_cast<float>((i - 1) % kSamples) + along) / kSamples;
  return bezier(segment, t);
}

}  // namespace bv

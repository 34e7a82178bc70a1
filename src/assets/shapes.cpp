/*
 * Describes each shape as a bounding box plus a function giving the signed distance from a point
 * to its edge. Strokes, outlines and rotations are built by wrapping or combining such functions,
 * and nothing touches pixels until rasterize() samples the distance into coverage. The bounds
 * matter as much as the function, since sampling stops just beyond them.
 */
#include "src/assets/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bv::game {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}
float dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

float segment_distance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 pa = p - a, ba = b - a;
  float len2 = dot(ba, ba);
  // Clamping keeps the nearest point on the segment, and a segment of no length counts as its
  // start point. From (0, 0) to (10, 0), the point (13, 4) gives h = 1 and a distance of 5.
  float h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.f, 1.f) : 0.f;
  return length(pa - ba * h);
}

Shape bounded(std::vector<Vec2> const& pts, float pad, std::function<float(Vec2)> d) {
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (Vec2 p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {{lo.x - pad, lo.y - pad}, {hi.x + pad, hi.y + pad}, std::move(d)};
}

}  // namespace

Shape circle(Vec2 c, float r) {
  return {{c.x - r, c.y - r}, {c.x + r, c.y + r}, [c, r](Vec2 p) { return length(p - c) - r; }};
}

Shape ellipse(Vec2 c, Vec2 r) {
  return {{c.x - r.x, c.y - r.y}, {c.x + r.x, c.y + r.y}, [c, r](Vec2 p) {
            // A close approximation of the true distance (gradient-scaled implicit form).
            Vec2 q = p - c;
            float k0 = length({q.x / r.x, q.y / r.y});
            float k1 = length({q.x / (r.x * r.x), q.y / (r.y * r.y)});
            // k1 is zero at the centre, where the division would fail; the edge there is the
            // smaller radius away.
            return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(r.x, r.y);
          }};
}

Shape rounded_rect(Vec2 lo, Vec2 hi, float radius) {
  Vec2 c{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
  Vec2 half{(hi.x - lo.x) / 2, (hi.y - lo.y) / 2};
  // A radius above half the shorter side would turn the corners inside out, so it is capped and
  // the ends become semicircles.
  radius = std::min({radius, half.x, half.y});
  return {lo, hi, [c, half, radius](Vec2 p) {
            Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
            Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
            return length(outside) + std::min(std::max(q.x, q.y), 0.f) - radius;
          }};
}

Shape polygon(std::vector<Vec2> pts) {
  return bounded(pts, 0, [pts](Vec2 p) {
    // Exact distance to the edges; the sign from the crossing count.
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      d = std::min(d, segment_distance(p, pts[j], pts[i]));
      Vec2 a = pts[i], b = pts[j];
      // The strict comparison on both ends counts a shared vertex once and skips horizontal edges,
      // so the division never meets a zero height.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
        inside = !inside;
    }
    return inside ? -d : d;
  });
}

Shape star(Vec2 c, float outer, float inner, int points, float rotation) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    // Tips and notches alternate at half the tip spacing: five points make ten corners 36 degrees
    // apart, the first straight up.
    float a = (rotation + 180.f * i / points) * kPi / 180.f;
    pts.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
  }
  return polygon(std::move(pts));
}

// atan2 within about 0.0015 rad: plenty for ray edges, and far cheaper than the exact one.
float fast_atan2(float y, float x) {
  float ax = std::fabs(x), ay = std::fabs(y);
  // The ratio stays within 0..1, where the polynomial fits; the lines below unfold it to the full
  // circle. The tiny floor avoids 0 / 0 at the origin.
  float t = std::min(ax, ay) / std::max(std::max(ax, ay), 1e-9f);
  float a = kPi / 4 * t - t * (t - 1) * (0.2447f + 0.0663f * t);
  if (ay > ax) a = kPi / 2 - a;
  if (x < 0) a = kPi - a;
  return y < 0 ? -a : a;
}

Shape rays(Vec2 c, int count, float extent) {
  float period = 2 * kPi / count;
  return {{c.x - extent, c.y - extent}, {c.x + extent, c.y + extent}, [c, period](Vec2 p) {
            Vec2 q = p - c;
            // Measures the angle clockwise from the top; adding a full turn keeps it positive
            // before it is folded into one period.
            float turn = fast_atan2(q.x, -q.y) + 2 * kPi;
            float phi = turn - period * std::floor(turn / period);
            float half = period / 2;
            // The first half of each period is lit. With 12 rays a period is 30 degrees, so a
            // direction at 5 degrees is inside and 5 degrees from the nearest edge.
            float edge = std::min({phi, std::fabs(phi - half), period - phi});
            float d = length(q) * edge;  // the wedges are narrow: sin(edge) ≈ edge
            return phi < half ? -d : d;
          }};
}

Shape stroke(std::vector<Vec2> pts, float radius) {
  return bounded(pts, radius, [pts, radius](Vec2 p) {
    float d = 1e9f;
    for (size_t i = 1; i < pts.size(); ++i)
      d = std::min(d, segment_distance(p, pts[i - 1], pts[i]));
    // A single point has no segment for the loop to measure, so it becomes a round dot.
    if (pts.size() == 1) d = length(p - pts[0]);
    return d - radius;
  });
}

Shape outline(Shape s, float width) {
  float h = width / 2;
  return {{s.min.x - h, s.min.y - h}, {s.max.x + h, s.max.y + h}, [d = s.distance, h](Vec2 p) {
            return std::fabs(d(p)) - h;
          }};
}

Shape rotated(Shape s, Vec2 pivot, float degrees) {
  float a = degrees * kPi / 180.f, c = std::cos(a), sn = std::sin(a);
  // Bounds: turn the four corners.
  Vec2 corners[4] = {s.min, {s.max.x, s.min.y}, {s.min.x, s.max.y}, s.max};
  std::vector<Vec2> turned;
  for (Vec2 q : corners) {
    Vec2 d = q - pivot;
    turned.push_back({pivot.x + d.x * c - d.y * sn, pivot.y + d.x * sn + d.y * c});
  }
  return bounded(turned, 0, [d = s.distance, pivot, c, sn](Vec2 p) {
    Vec2 q = p - pivot;
    // The point is turned back into the unrotated shape's frame, so the original distance function
    // serves unchanged.
    return d({pivot.x + q.x * c + q.y * sn, pivot.y - q.x * sn + q.y * c});
  });
}

std::vector<Vec2> bezier(Vec2 a, Vec2 control, Vec2 b, int segments) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= segments; ++i) {
    // Both ends are included, so the result holds segments + 1 points, and segments must be above
    // zero.
    float t = float(i) / segments, u = 1 - t;
    pts.push_back(a * (u * u) + control * (2 * u * t) + b * (t * t));
  }
  return pts;
}

Mask rasterize(const Shape& s, PixelBox clip) {
  // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel beyond
  // the shape.
  PixelBox box{int(std::floor(s.min.x)) - 1, int(std::floor(s.min.y)) - 1,
               int(std::ceil(s.max.x)) + 1, int(std::ceil(s.max.y)) + 1};
  if (!clip.empty()) box = intersected(box, clip);
  Mask m(box);
  // A distance never changes faster than the position, so one sample at the middle of a block
  // tells whether the whole block lies inside or outside; only blocks on the edge are sampled
  // pixel by pixel. The margin allows for the approximate distances (ellipses, rays).
  constexpr int kBlock = 8;
  // Half the diagonal of a block is about 5.66 pixels, so with the allowance a block is settled by
  // one sample only when its middle is over 7.66 from the edge.
  constexpr float kMargin = kBlock * 0.7072f + 2.f;
  for (int by = box.y0; by < box.y1; by += kBlock)
    for (int bx = box.x0; bx < box.x1; bx += kBlock) {
      int ex = std::min(bx + kBlock, box.x1), ey = std::min(by + kBlock, box.y1);
      float d = s.distance({(bx + ex) / 2.f, (by + ey) / 2.f});
      // The mask starts at zero, so blocks wholly outside need no writing.
      if (d > kMargin) continue;
      for (int y = by; y < ey; ++y)
        for (int x = bx; x < ex; ++x)
          m.cell(x, y) =
              d < -kMargin ? 1.f : std::clamp(0.5f - s.distance({x + 0.5f, y + 0.5f}), 0.f, 1.f);
    }
  return m;
}

}  // namespace bv::game

/*
 * Turns a position into a gradient parameter t, t into a colour, and lays that colour through a
 * mask onto a surface of premultiplied pixels. The factories only record the geometry and stops;
 * the work happens in at(), which fill() calls once per row where it can and otherwise once per
 * covered pixel.
 */
#include "src/assets/paint.h"

#include <algorithm>
#include <cmath>

namespace bv::game {

Paint Paint::solid(Color c) {
  Paint p;
  p.stops_ = {{0, c}};
  return p;
}

// The stops must not be empty and must be in ascending t, because at() reads the first one
// unchecked and scans forward.
Paint Paint::linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
  Paint p;
  p.kind_ = Kind::Linear;
  p.a_ = from;
  p.b_ = to;
  p.stops_ = std::move(stops);
  return p;
}

Paint Paint::radial(Vec2 center, Vec2 radius, std::vector<Stop> stops) {
  Paint p;
  p.kind_ = Kind::Radial;
  p.a_ = center;
  p.b_ = radius;
  p.stops_ = std::move(stops);
  return p;
}

Paint Paint::vertical(float top, float bottom, std::vector<Stop> stops) {
  return linear({0, top}, {0, bottom}, std::move(stops));
}

Color Paint::at(Vec2 p) const {
  float t = 0;
  if (kind_ == Kind::Linear) {
    Vec2 d = b_ - a_, q = p - a_;
    float len2 = d.x * d.x + d.y * d.y;
    // Projects the point onto the gradient's axis. From (0, 0) to (0, 100), the point (30, 25)
    // gives 2500 / 10000 = 0.25.
    t = len2 > 0 ? (q.x * d.x + q.y * d.y) / len2 : 0;
  } else if (kind_ == Kind::Radial) {
    Vec2 q = p - a_;
    t = std::sqrt((q.x / b_.x) * (q.x / b_.x) + (q.y / b_.y) * (q.y / b_.y));
  }
  if (t <= stops_.front().t) return stops_.front().color;
  for (size_t i = 1; i < stops_.size(); ++i) {
    if (t <= stops_[i].t) {
      float span = stops_[i].t - stops_[i - 1].t;
      return mix(stops_[i - 1].color, stops_[i].color, span > 0 ? (t - stops_[i - 1].t) / span : 1);
    }
  }
  return stops_.back().color;
}

bool Paint::constant_along_rows() const {
  return kind_ == Kind::Solid || (kind_ == Kind::Linear && a_.x == b_.x);
}

void fill(Surface& s, const Mask& m, const Paint& paint, Blend blend, float opacity) {
  PixelBox box = intersected(m.box(), {0, 0, s.width(), s.height()});
  bool per_row = paint.constant_along_rows();
  const PixelBox& mb = m.box();
  for (int y = box.y0; y < box.y1; ++y) {
    // Rows are indexed from the mask's own box, not the clipped one, so a mask hanging over the
    // surface's left or top edge still lines up.
    const float* cov_row = m.values().data() + size_t(y - mb.y0) * mb.width();
    Premul* out = &s.at(0, y);
    Color row = per_row ? paint.at({0, y + 0.5f}) : Color{};
    for (int x = box.x0; x < box.x1; ++x) {
      float cov = cov_row[x - mb.x0] * opacity;
      if (cov <= 0) continue;
      Color c = per_row ? row : paint.at({x + 0.5f, y + 0.5f});
      float a = c.a * cov;
      Premul& d = out[x];
      if (blend == Blend::Over) {
        float k = 1 - a;
        // The colour is multiplied by its alpha as it is blended, which keeps the destination
        // premultiplied.
        d = {c.r * a + d.r * k, c.g * a + d.g * k, c.b * a + d.b * k, a + d.a * k};
      } else {
        d = {d.r + c.r * a, d.g + c.g * a, d.b + c.b * a, std::min(1.f, d.a + a)};
      }
    }
  }
}

}  // namespace bv::game

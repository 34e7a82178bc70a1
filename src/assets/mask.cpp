#include "src/assets/mask.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bv::game {

PixelBox united(PixelBox a, PixelBox b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelBox intersected(PixelBox a, PixelBox b) {
  PixelBox r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
             std::min(a.y1, b.y1)};
  return r.empty() ? PixelBox{} : r;
}

PixelBox expanded(PixelBox b, int by) {
  return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by};
}

Mask::Mask(PixelBox box) : box_(box.empty() ? PixelBox{} : box) {
  cov_.assign(static_cast<size_t>(box_.width()) * box_.height(), 0.f);
}

namespace {

// One row of a mask within [x0, x1): its values, zero where the mask has none.
void read_row(const Mask& m, int y, int x0, int x1, float* out) {
  const PixelBox& b = m.box();
  std::fill(out, out + (x1 - x0), 0.f);
  if (y < b.y0 || y >= b.y1) return;
  int from = std::max(x0, b.x0), to = std::min(x1, b.x1);
  const float* src = m.values().data() + size_t(y - b.y0) * b.width();
  for (int x = from; x < to; ++x) out[x - x0] = src[x - b.x0];
}

template <typename Op>
Mask combine(PixelBox box, const Mask& a, const Mask& b, Op op) {
  Mask out(box);
  std::vector<float> ra(size_t(std::max(box.width(), 0))), rb(ra.size());
  for (int y = box.y0; y < box.y1; ++y) {
    read_row(a, y, box.x0, box.x1, ra.data());
    read_row(b, y, box.x0, box.x1, rb.data());
    float* dst = &out.cell(box.x0, y);
    for (size_t i = 0; i < ra.size(); ++i) dst[i] = op(ra[i], rb[i]);
  }
  return out;
}

// Box filter of radius r along rows of a w × h buffer: running sums, zero outside.
void box_rows(const std::vector<float>& src, std::vector<float>& dst, int w, int h, int r) {
  float norm = 1.f / (2 * r + 1);
  for (int y = 0; y < h; ++y) {
    const float* in = &src[size_t(y) * w];
    float* out = &dst[size_t(y) * w];
    float sum = 0;
    for (int i = 0; i <= r && i < w; ++i) sum += in[i];
    for (int x = 0; x < w; ++x) {
      out[x] = sum * norm;
      if (x + r + 1 < w) sum += in[x + r + 1];
      if (x - r >= 0) sum -= in[x - r];
    }
  }
}

// The same along columns, a whole row at a time so memory is read in order.
void box_columns(const std::vector<float>& src, std::vector<float>& dst, int w, int h, int r) {
  float norm = 1.f / (2 * r + 1);
  std::vector<float> sums(size_t(w), 0.f);
  for (int y = 0; y <= r && y < h; ++y)
    for (int x = 0; x < w; ++x) sums[size_t(x)] += src[size_t(y) * w + x];
  for (int y = 0; y < h; ++y) {
    float* out = &dst[size_t(y) * w];
    for (int x = 0; x < w; ++x) out[x] = sums[size_t(x)] * norm;
    if (y + r + 1 < h) {
      const float* add = &src[size_t(y + r + 1) * w];
      for (int x = 0; x < w; ++x) sums[size_t(x)] += add[x];
    }
    if (y - r >= 0) {
      const float* sub = &src[size_t(y - r) * w];
      for (int x = 0; x < w; ++x) sums[size_t(x)] -= sub[x];
    }
  }
}

}  // namespace

Mask united(const Mask& a, const Mask& b) {
  return combine(united(a.box(), b.box()), a, b, [](float p, float q) { return p + q - p * q; });
}

Mask intersected(const Mask& a, const Mask& b) {
  return combine(intersected(a.box(), b.box()), a, b, [](float p, float q) { return p * q; });
}

Mask subtracted(const Mask& a, const Mask& b) {
  return combine(a.box(), a, b, [](float p, float q) { return p * (1 - q); });
}

Mask shifted(Mask m, int dx, int dy) {
  m.move_by(dx, dy);
  return m;
}

Mask scaled(Mask m, float k) {
  for (float& v : m.values()) v = std::min(1.f, v * k);
  return m;
}

namespace {

Mask box_filtered(const Mask& m, int r, int passes) {
  Mask out(expanded(m.box(), passes * r));
  const PixelBox& b = m.box();
  for (int y = b.y0; y < b.y1; ++y)
    std::copy_n(&m.values()[size_t(y - b.y0) * b.width()], b.width(), &out.cell(b.x0, y));
  const PixelBox& ob = out.box();
  int w = ob.width(), h = ob.height();
  // Filtered in place: the rows go to one scratch buffer and come back as columns.
  std::vector<float>& a = out.values();
  std::vector<float> tmp(a.size());
  for (int pass = 0; pass < passes; ++pass) {
    box_rows(a, tmp, w, h, r);
    box_columns(tmp, a, w, h, r);
  }
  return out;
}

}  // namespace

Mask blurred(const Mask& m, float radius) {
  // Three box passes of radius r approximate a gaussian of sigma ≈ r.
  return box_filtered(m, std::max(1, static_cast<int>(std::lround(radius / 1.73f))), 3);
}

Mask softened(const Mask& m, int r) {
  return box_filtered(m, std::max(1, r), 1);
}

Mask grown(const Mask& m, float radius) {
  int r = static_cast<int>(std::ceil(radius)) + 1;
  Mask out(expanded(m.box(), r));
  // The source padded by r on every side, so the taps need no bounds checks.
  const PixelBox& b = out.box();
  int pw = b.width() + 2 * r;
  std::vector<float> src(size_t(pw) * (b.height() + 2 * r), 0.f);
  for (int y = m.box().y0; y < m.box().y1; ++y)
    std::copy_n(&m.values()[size_t(y - m.box().y0) * m.box().width()], m.box().width(),
                &src[size_t(y - b.y0 + r) * pw + (m.box().x0 - b.x0 + r)]);
  // Max over a disc, each neighbour weighted by how far inside the disc it lies; the full
  // weights first, so a covered neighbour ends the search early.
  struct Tap {
    std::ptrdiff_t offset;
    float w;
  };
  std::vector<Tap> taps;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      float w = std::clamp(radius + 1.f - std::hypot(float(dx), float(dy)), 0.f, 1.f);
      if (w > 0) taps.push_back({std::ptrdiff_t(dy) * pw + dx, w});
    }
  std::stable_sort(taps.begin(), taps.end(), [](const Tap& p, const Tap& q) { return p.w > q.w; });
  for (int y = 0; y < b.height(); ++y) {
    const float* centre = &src[size_t(y + r) * pw + r];
    float* dst = &out.cell(b.x0, b.y0 + y);
    for (int x = 0; x < b.width(); ++x) {
      float best = 0;
      for (const Tap& t : taps) {
        if (t.w <= best) break;  // no later tap can do better
        best = std::max(best, centre[x + t.offset] * t.w);
      }
      dst[x] = best;
    }
  }
  return out;
}

Mask rotated(const Mask& m, Vec2 pivot, float degrees) {
  float rad = degrees * std::numbers::pi_v<float> / 180.f;
  float c = std::cos(rad), s = std::sin(rad);
  // The box of the turned corners.
  PixelBox b = m.box();
  float xs[4] = {float(b.x0), float(b.x1), float(b.x0), float(b.x1)};
  float ys[4] = {float(b.y0), float(b.y0), float(b.y1), float(b.y1)};
  float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
  for (int i = 0; i < 4; ++i) {
    float dx = xs[i] - pivot.x, dy = ys[i] - pivot.y;
    float rx = pivot.x + dx * c - dy * s, ry = pivot.y + dx * s + dy * c;
    minx = std::min(minx, rx), maxx = std::max(maxx, rx);
    miny = std::min(miny, ry), maxy = std::max(maxy, ry);
  }
  Mask out({int(std::floor(minx)) - 1, int(std::floor(miny)) - 1, int(std::ceil(maxx)) + 1,
            int(std::ceil(maxy)) + 1});
  const PixelBox& ob = out.box();
  for (int y = ob.y0; y < ob.y1; ++y)
    for (int x = ob.x0; x < ob.x1; ++x) {
      // Inverse turn of the pixel centre, then bilinear sampling of the source.
      float dx = x + 0.5f - pivot.x, dy = y + 0.5f - pivot.y;
      float sx = pivot.x + dx * c + dy * s - 0.5f, sy = pivot.y - dx * s + dy * c - 0.5f;
      int ix = int(std::floor(sx)), iy = int(std::floor(sy));
      float fx = sx - ix, fy = sy - iy;
      float top = m.at(ix, iy) * (1 - fx) + m.at(ix + 1, iy) * fx;
      float bot = m.at(ix, iy + 1) * (1 - fx) + m.at(ix + 1, iy + 1) * fx;
      out.cell(x, y) = top * (1 - fy) + bot * fy;
    }
  return out;
}

}  // namespace bv::game

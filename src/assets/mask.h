#pragma once
// Coverage from 0 to 1 over a rectangle of surface pixels: what a shape or a line of text
// covers. Every drawing step of the art is "make a mask, combine masks, paint through a mask".
#include <vector>

#include "engine/core/math.h"

namespace bv::game {

// Half-open pixel rectangle [x0, x1) × [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

PixelBox united(PixelBox a, PixelBox b);
PixelBox intersected(PixelBox a, PixelBox b);
PixelBox expanded(PixelBox b, int by);

class Mask {
 public:
  Mask() = default;
  explicit Mask(PixelBox box);
  const PixelBox& box() const { return box_; }
  bool empty() const { return box_.empty(); }
  // Coverage at a surface pixel, 0 outside the box.
  float at(int x, int y) const {
    if (x < box_.x0 || y < box_.y0 || x >= box_.x1 || y >= box_.y1) return 0;
    return cov_[static_cast<size_t>(y - box_.y0) * box_.width() + (x - box_.x0)];
  }
  // Row by row over the box.
  std::vector<float>& values() { return cov_; }
  const std::vector<float>& values() const { return cov_; }
  // Moves the box, the coverage with it.
  void move_by(int dx, int dy) { box_ = {box_.x0 + dx, box_.y0 + dy, box_.x1 + dx, box_.y1 + dy}; }
  float& cell(int x, int y) {
    return cov_[static_cast<size_t>(y - box_.y0) * box_.width() + (x - box_.x0)];
  }

 private:
  PixelBox box_;
  std::vector<float> cov_;
};

Mask united(const Mask& a, const Mask& b);
Mask intersected(const Mask& a, const Mask& b);
// What `a` covers and `b` does not.
Mask subtracted(const Mask& a, const Mask& b);
// shifted and scaled take the mask by value: one not needed any more moves without a copy.
Mask shifted(Mask m, int dx, int dy);
// Coverage times `k`, clamped to 1 (k > 1 hardens a blurred mask).
Mask scaled(Mask m, float k);
// Gaussian-like blur (three box passes) of the given radius; the box grows to hold it.
Mask blurred(const Mask& m, float radius);
// One box pass of radius r: a cheap softening of hard edges.
Mask softened(const Mask& m, int r);
// Dilation by a disc of `radius` pixels with a soft edge: outlines around text and shapes.
Mask grown(const Mask& m, float radius);
// Turned by `degrees` (clockwise on screen, y down) about `pivot`, bilinear.
Mask rotated(const Mask& m, Vec2 pivot, float degrees);

}  // namespace bv::game

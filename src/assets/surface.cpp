/*
 * Composites premultiplied float pixels and converts them to 8-bit straight alpha at the end. draw
 * layers one surface on another and copy_to writes the result into an image. The colour helpers
 * work on straight-alpha Color values, not on Premul.
 */
#include "src/assets/surface.h"

#include <algorithm>
#include <cmath>

namespace bv::game {

Surface::Surface(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Surface::draw(const Surface& other, int x, int y) {
  for (int sy = 0; sy < other.height(); ++sy) {
    for (int sx = 0; sx < other.width(); ++sx) {
      // Clips to this surface, since at() does no range check; x and y may therefore be negative.
      if (!contains(x + sx, y + sy)) continue;
      const Premul& s = other.at(sx, sy);
      Premul& d = at(x + sx, y + sy);
      float k = 1 - s.a;
      d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
    }
  }
}

namespace {
uint8_t to_byte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

void Surface::copy_to(Image& image, int x, int y) const {
  for (int sy = 0; sy < height_; ++sy) {
    const Premul* row = &pixels_[static_cast<size_t>(sy) * width_];
    for (int sx = 0; sx < width_; ++sx) {
      const Premul& p = row[sx];
      Rgba& out = image.at(x + sx, y + sy);
      // A clear pixel has no alpha to divide by, and any colour left in it is dropped.
      if (p.a <= 0.f) {
        out = {};
        continue;
      }
      // Added light can push colour past the alpha; keep it as bright opaque-ish colour.
      float inv = 1.f / p.a;
      out = {to_byte(p.r * inv), to_byte(p.g * inv), to_byte(p.b * inv), to_byte(p.a)};
    }
  }
}

Color hex(unsigned rgb, float alpha) {
  return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}

Color hsv(float h, float s, float v) {
  // Wraps the hue, negative values included, and counts it in sectors of 60 degrees: -30 becomes
  // 330, then 5.5, which takes the default case with x = c / 2.
  h = std::fmod(std::fmod(h, 360.f) + 360.f, 360.f) / 60.f;
  float c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (int(h)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return {r + m, g + m, b + m, 1};
}

Color with_alpha(Color c, float alpha) {
  return {c.r, c.g, c.b, alpha};
}

Color lighten(Color c, float amount) {
  // The target takes c's own alpha, so only the colour moves.
  Color target = amount >= 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
  return mix(c, target, std::fabs(amount));
}

}  // namespace bv::game

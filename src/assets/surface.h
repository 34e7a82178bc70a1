#pragma once
// A float RGBA drawing surface with premultiplied alpha, y down. Art is composed here at full
// precision and turned into 8-bit straight-alpha pixels only when it is packed into an atlas.
#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/widgets/image.h"

namespace bv::game {

struct Premul {
  float r = 0, g = 0, b = 0, a = 0;
};

class Surface {
 public:
  Surface(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Premul& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Premul& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // `c` (straight alpha) at coverage `amount`, composited over what is there.
  void blend_over(int x, int y, Color c, float amount) {
    float a = c.a * amount;
    if (a <= 0) return;
    Premul& d = at(x, y);
    float k = 1 - a;
    d = {c.r * a + d.r * k, c.g * a + d.g * k, c.b * a + d.b * k, a + d.a * k};
  }
  // Copies `other` over this surface with its top-left corner at (x, y).
  void draw(const Surface& other, int x, int y);
  // Writes the surface into `image` at (x, y) as straight alpha.
  void copy_to(Image& image, int x, int y) const;

 private:
  int width_, height_;
  std::vector<Premul> pixels_;
};

// 0xRRGGBB with an alpha, as used throughout the art.
Color hex(unsigned rgb, float alpha = 1.f);
inline Color mix(Color a, Color b, float t) {
  return Color::lerp(a, b, t);
}
// Hue in degrees, saturation and value 0..1.
Color hsv(float hue, float saturation, float value);
Color with_alpha(Color c, float alpha);
// Multiplies the colour towards white (amount > 0) or black (amount < 0).
Color lighten(Color c, float amount);

}  // namespace bv::game

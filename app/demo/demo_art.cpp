/*
 * Paints three RGBA images pixel by pixel, each returned under shared ownership. The backdrop
 * blends two colours down its rows. The coin and the button face measure how far a pixel's centre
 * lies from the shape's edge, and coverage() turns that signed distance into alpha, so edges fade
 * over one pixel instead of stepping.
 */
#include "app/demo/demo_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bv::demo {
namespace {

// The clamp has to precede the cast, since converting an out-of-range float to uint8_t is
// undefined. The fraction is dropped: 254.9 becomes 254.
uint8_t byte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f));
}

Rgba mix(Rgba a, Rgba b, float t) {
  return {byte(a.r + (b.r - a.r) * t), byte(a.g + (b.g - a.g) * t), byte(a.b + (b.b - a.b) * t),
          byte(a.a + (b.a - a.a) * t)};
}

// Coverage of a pixel by a shape whose signed distance (negative inside) is `d` pixels.
float coverage(float d) {
  // A pixel centred on the edge (d = 0) gets 0.5; half a pixel inside gives 1 and half a pixel
  // outside gives 0.
  return std::clamp(0.5f - d, 0.f, 1.f);
}

// Inside a five-pointed star of outer radius r centred on the origin, one point up (an
// even-odd ray test against its ten corners).
bool in_star(float x, float y, float r) {
  constexpr int kCorners = 10;
  float cx[kCorners], cy[kCorners];
  for (int i = 0; i < kCorners; ++i) {
    const float a = i * std::numbers::pi_v<float> / 5;
    const float reach = i % 2 ? r * 0.4f : r;
    cx[i] = reach * std::sin(a);
    cy[i] = reach * std::cos(a);
  }
  bool inside = false;
  for (int i = 0, j = kCorners - 1; i < kCorners; j = i++) {
    // The first test passes only for an edge that straddles y, so cy[j] - cy[i] is never zero in
    // the division.
    if ((cy[i] > y) != (cy[j] > y) && x < (cx[j] - cx[i]) * (y - cy[i]) / (cy[j] - cy[i]) + cx[i]) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace

std::shared_ptr<Image> make_backdrop(int width, int height) {
  auto image = std::make_shared<Image>(width, height);
  const Rgba top{16, 24, 72, 255}, bottom{72, 16, 88, 255};
  for (int y = 0; y < height; ++y) {
    // The divisor makes the last row exactly `bottom`, and stays at 1 for a one-row image.
    const Rgba row = mix(top, bottom, static_cast<float>(y) / std::max(height - 1, 1));
    for (int x = 0; x < width; ++x) image->at(x, y) = row;
  }
  return image;
}

std::shared_ptr<Image> make_coin(int size) {
  auto image = std::make_shared<Image>(size, size);
  const float c = size / 2.f, r = size / 2.f - 1;
  const Rgba rim{176, 112, 16, 255}, face{248, 200, 48, 255}, star{255, 244, 176, 255};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Image rows grow downwards, while in_star() takes y upwards, hence the flipped dy.
      const float dx = x + 0.5f - c, dy = c - (y + 0.5f);
      const float d = std::hypot(dx, dy);
      Rgba p = mix(rim, face, coverage(d - r * 0.82f));
      if (in_star(dx, dy, r * 0.62f)) p = star;
      p.a = byte(255 * coverage(d - r));
      image->at(x, y) = p;
    }
  }
  return image;
}

std::shared_ptr<Image> make_button_face(int width, int height) {
  auto image = std::make_shared<Image>(width, height);
  const float radius = height * 0.3f;
  const Rgba light{255, 120, 110, 255}, body{200, 30, 40, 255}, dark{120, 10, 20, 255};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Distance outside the rounded rectangle.
      const float qx = std::max(std::abs(x + 0.5f - width / 2.f) - (width / 2.f - radius), 0.f);
      const float qy = std::max(std::abs(y + 0.5f - height / 2.f) - (height / 2.f - radius), 0.f);
      const float d = std::hypot(qx, qy) - radius;
      const float t = static_cast<float>(y) / height;
      Rgba p = t < 0.5f ? mix(light, body, t * 2) : mix(body, dark, (t - 0.5f) * 2);
      // This also recolours pixels beyond the edge, so the fading border stays dark.
      if (d > -3) p = dark;  // the outline
      p.a = byte(255 * coverage(d));
      image->at(x, y) = p;
    }
  }
  return image;
}

}  // namespace bv::demo

/*
 * Paints the map's two faces and its pins from masks and gradients. Both faces start from the same
 * paper routine, with different colours and seeds; the front then adds a border, the title and the
 * dashed road, and the stop discs come last so that they cover the road where it runs through
 * them. The stains and grain come from a hash of position and seed, so the paper looks the same on
 * every run.
 */
#include "src/assets/map_art.h"

#include <cmath>
#include <cstdint>

#include "src/assets/effects.h"
#include "src/assets/paint.h"
#include "src/assets/shapes.h"
#include "src/assets/text.h"

namespace bv::game {
namespace {

const Color kInk = hex(0x4A2A10);
const Color kRoad = hex(0x8A2E14);

// A cheap repeatable hash of a pixel: the parchment's grain.
float grain(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
}

// Warm paper, darker towards the edges, with grain and a few soft stains.
Surface parchment(Color light, Color dark, uint32_t seed) {
  Surface s{kMapArtWidth, kMapArtHeight};
  const float w = kMapArtWidth, h = kMapArtHeight;
  fill(s, rasterize(rounded_rect({0, 0}, {w, h}, 0)),
       Paint::radial({w / 2, h / 2}, {w * 0.72f, h * 0.75f},
                     {{0, light}, {0.7f, light}, {1, dark}}));
  for (int i = 0; i < 9; ++i) {
    // The hash serves as a random source here: its second argument, 1, 2 or 3, picks the stain's
    // x, y or radius, the last between 30 and 100 pixels.
    const Vec2 at{grain(i, 1, seed) * w, grain(i, 2, seed) * h};
    const float r = 30 + grain(i, 3, seed) * 70;
    fill(s, blurred(rasterize(circle(at, r)), 18), Paint::solid(with_alpha(dark, 0.18f)));
  }
  for (int y = 0; y < kMapArtHeight; ++y)
    for (int x = 0; x < kMapArtWidth; ++x)
      s.blend_over(x, y, hex(0x3A2008), 0.06f * grain(x, y, seed));
  return s;
}

// The road as dashes along smooth bends from stop to stop.
void road(Surface& s, const std::vector<MapStop>& stops) {
  std::vector<Vec2> points;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    const Vec2 a{stops[i].at.x * kMapArtWidth, stops[i].at.y * kMapArtHeight};
    const Vec2 b{stops[i + 1].at.x * kMapArtWidth, stops[i + 1].at.y * kMapArtHeight};
    const Vec2 mid = (a + b) * 0.5f;
    // The leg turned by a quarter and scaled by 0.35 pushes the control point sideways; mirroring
    // it on even legs makes the road weave. From (0, 0) to (100, 0), bend is (50, -35) and its
    // mirror (50, 35).
    const Vec2 bend{mid.x + (b.y - a.y) * 0.35f, mid.y - (b.x - a.x) * 0.35f};
    const auto curve = bezier(a, i % 2 ? bend : mid * 2 - bend, b, 24);
    // Later curves drop their first point, which repeats the end of the curve before and would
    // upset the rhythm of the dashes.
    points.insert(points.end(), curve.begin() + (points.empty() ? 0 : 1), curve.end());
  }
  // Stepping by two draws one segment and skips the next: three stops give 49 points and so 24
  // dashes.
  for (size_t i = 0; i + 1 < points.size(); i += 2)
    fill(s, rasterize(stroke({points[i], points[i + 1]}, 4)),
         Paint::solid(with_alpha(kRoad, 0.85f)));
}

void stop_disc(Surface& s, const MapStop& stop, bool last) {
  const Vec2 c{stop.at.x * kMapArtWidth, stop.at.y * kMapArtHeight};
  const Mask disc = rasterize(last ? star(c, 40, 20, 5) : circle(c, 27));
  drop_shadow(s, disc, {3, 4}, 4, hex(0x2A1404, 0.45f));
  fill(s, disc,
       Paint::radial({c.x - 8, c.y - 8}, {34, 34}, {{0, hex(0xF8E2A8)}, {1, hex(0xC8963C)}}));
  fill(s, rasterize(outline(last ? star(c, 40, 20, 5) : circle(c, 27), 3)), Paint::solid(kInk));
  fill(s, text_mask(stop.number, c, {Face::Serif, 28}), Paint::solid(kInk));
  // The star reaches 40 pixels from its centre against the disc's 27, so its caption sits lower.
  const Vec2 caption{c.x, c.y + (last ? 58.f : 48.f)};
  fill(s, text_mask(stop.caption, caption, {Face::Serif, 24, 220}), Paint::solid(kInk));
}

}  // namespace

Surface draw_map_front(const std::string& title, const std::vector<MapStop>& stops) {
  Surface s = parchment(hex(0xF3E2B8), hex(0xB88A4A), 3);
  const float w = kMapArtWidth;
  fill(s, rasterize(outline(rounded_rect({28, 28}, {w - 28, kMapArtHeight - 28.f}, 18), 4)),
       Paint::solid(with_alpha(kInk, 0.7f)));
  fill(s, text_mask(title, {w / 2, 80}, {Face::Serif, 56}), Paint::solid(kInk));
  road(s, stops);
  for (size_t i = 0; i < stops.size(); ++i) stop_disc(s, stops[i], i + 1 == stops.size());
  return s;
}

Surface draw_map_back() {
  return parchment(hex(0xE2C892), hex(0xA87A3C), 11);
}

Surface draw_map_pin(bool green) {
  constexpr int kW = 40, kH = 64;
  Surface s{kW, kH};
  const Color body = green ? hex(0x2FB84A) : hex(0xD8302A);
  // The needle starts inside the head, which is painted afterwards and hides its upper end.
  fill(s, rasterize(stroke({{kW / 2.f, 26}, {kW / 2.f, kH - 2.f}}, 2.2f)),
       Paint::solid(hex(0x6A6A78)));
  glossy(s, rasterize(circle({kW / 2.f, 19}, 16)),
         Paint::radial({15, 13}, {20, 20}, {{0, lighten(body, 0.5f)}, {1, lighten(body, -0.35f)}}),
         2, 0.6f);
  return s;
}

}  // namespace bv::game

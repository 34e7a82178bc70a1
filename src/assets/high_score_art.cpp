/*
 * Draws the boxes, keys and globe of the high-score screen and adds them to the atlas builder by
 * name. One helper makes all the boxes, which differ only in size and colours, and another paints
 * the globe in layers.
 */
#include "src/assets/high_score_art.h"

#include "src/assets/effects.h"
#include "src/assets/shapes.h"

namespace bv::game {
namespace {

// A rounded box with a glossy body; rows stretch it to each column's width.
Surface box(int w, int h, Color top, Color bottom, Color rim) {
  Surface s{w, h};
  // Body and rim share this shape, set 2 pixels in from the surface's edge to leave room for the
  // rim.
  const Shape shape = rounded_rect({2, 2}, {w - 2.f, h - 2.f}, 9);
  glossy(s, rasterize(shape), Paint::vertical(0, float(h), {{0, top}, {1, bottom}}), 1.5f, 0.35f);
  fill(s, rasterize(outline(shape, 1.5f)), Paint::solid(rim));
  return s;
}

Surface globe(int size) {
  Surface s{size, size};
  // For size 72 the centre is 36 and the radius 33, which leaves a margin of 3 pixels.
  const float r = size / 2.f - 3, c = size / 2.f;
  glossy(s, rasterize(circle({c, c}, r)),
         Paint::radial({c * 0.8f, c * 0.7f}, {r, r}, {{0, hex(0x6FC8FF)}, {1, hex(0x0E4C9A)}}), 2,
         0.5f);
  // Two lands of green, then the lines of latitude and longitude.
  fill(s, rasterize(ellipse({c - r * 0.3f, c - r * 0.2f}, {r * 0.35f, r * 0.45f})),
       Paint::solid(hex(0x3FA34D, 0.9f)));
  // Both lands reach at most about 0.82 of the radius from the centre, so they need no clipping to
  // the disc.
  fill(s, rasterize(ellipse({c + r * 0.45f, c + r * 0.35f}, {r * 0.25f, r * 0.2f})),
       Paint::solid(hex(0x3FA34D, 0.9f)));
  const Color line = hex(0xFFFFFF, 0.45f);
  fill(s, rasterize(outline(ellipse({c, c}, {r * 0.45f, r}), 1.2f)), Paint::solid(line));
  fill(s, rasterize(stroke({{c - r, c}, {c + r, c}}, 0.7f)), Paint::solid(line));
  fill(s, rasterize(outline(circle({c, c}, r), 1.5f)), Paint::solid(hex(0xFFFFFF, 0.7f)));
  return s;
}

}  // namespace

void add_high_score_art(AtlasBuilder& atlas) {
  atlas.add("ScoreBox", box(120, 40, hex(0x2A2F5A), hex(0x151833), hex(0x5A64B0)));
  atlas.add("HighlightHighest", box(120, 40, hex(0xC0304A), hex(0x6A1020), hex(0xFFD54A)));
  atlas.add("HighlightPleaseWait", box(120, 40, hex(0x2F7F4F), hex(0x124A28), hex(0x9CF0B8)));
  atlas.add("Key", box(70, 60, hex(0xF4F2FA), hex(0xA8A4BC), hex(0x4A4660)));
  atlas.add("KeyWide", box(200, 60, hex(0xF6D365), hex(0xC08A20), hex(0x6A4A10)));
  atlas.add("Earth", globe(72));
}

}  // namespace bv::game

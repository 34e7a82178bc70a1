#include "src/assets/effects.h"

#include <algorithm>
#include <cmath>

#include "src/assets/shapes.h"

namespace bv::game {

void drop_shadow(Surface& s, const Mask& m, Vec2 offset, float blur, Color color) {
  // Blurring before the shift gives the same coverage and spares a copy of the mask.
  Mask shadow = shifted(blurred(m, blur), int(std::lround(offset.x)), int(std::lround(offset.y)));
  fill(s, shadow, Paint::solid(color));
}

void glow(Surface& s, const Mask& m, float radius, Color color, Blend blend) {
  fill(s, scaled(blurred(m, radius), 1.6f), Paint::solid(color), blend);
}

void bevel(Surface& s, const Mask& m, float depth, float strength) {
  int d = std::max(1, int(std::lround(depth)));
  int soft = std::max(1, int(std::lround(depth * 0.5f)));
  // Edges that face the light: covered here, not covered a little further up-left.
  Mask lit = intersected(m, softened(subtracted(m, shifted(m, d, d)), soft));
  Mask dark = intersected(m, softened(subtracted(m, shifted(m, -d, -d)), soft));
  fill(s, lit, Paint::solid({1, 1, 1, 1}), Blend::Over, strength);
  fill(s, dark, Paint::solid({0, 0, 0, 1}), Blend::Over, strength * 0.7f);
}

void shine(Surface& s, const Mask& m, float strength) {
  const PixelBox& b = m.box();
  float top = float(b.y0), h = float(b.height());
  float cx = (b.x0 + b.x1) / 2.f, w = float(b.width());
  // An ellipse over the top half, clipped by the mask and faded to nothing at its foot.
  Mask cap = intersected(rasterize(ellipse({cx, top + h * 0.22f}, {w * 0.42f, h * 0.26f})), m);
  fill(s, cap,
       Paint::vertical(
           top, top + h * 0.5f,
           {{0, {1, 1, 1, strength}}, {0.55f, {1, 1, 1, strength * 0.35f}}, {1, {1, 1, 1, 0}}}));
}

void glossy(Surface& s, const Mask& m, const Paint& body, float bevel_depth, float gloss) {
  fill(s, m, body);
  bevel(s, m, bevel_depth);
  if (gloss > 0) shine(s, m, gloss);
}

}  // namespace bv::game

namespace bv::game {

Mask lettering(Surface& s, const Mask& text, const Paint& body, Color outline_color,
               float outline) {
  Mask rim = grown(text, outline);
  drop_shadow(s, rim, {2, 3}, 3, {0, 0, 0, 0.55f});
  fill(s, rim, Paint::solid(outline_color));
  glossy(s, text, body, std::max(1.f, outline * 0.6f), 0.45f);
  return rim;
}

}  // namespace bv::game

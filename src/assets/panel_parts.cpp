/*
 * Builds cabinet pieces by layering masks from back to front: shadow, body, then edge shading or
 * lettering. A meter combines the others, with its title and a recessed window both placed
 * relative to one glossy plate.
 */
#include "src/assets/panel_parts.h"

#include "src/assets/effects.h"
#include "src/assets/shapes.h"
#include "src/assets/text.h"

namespace bv::game {

void chrome_frame(Surface& s, Vec2 lo, Vec2 hi, float radius, float width) {
  // The ring lies wholly outside lo..hi, and the outer radius grows by the width so that both
  // corner arcs share a centre.
  Mask outer = rasterize(
      rounded_rect({lo.x - width, lo.y - width}, {hi.x + width, hi.y + width}, radius + width));
  Mask ring = subtracted(outer, rasterize(rounded_rect(lo, hi, radius)));
  drop_shadow(s, ring, {0, 4}, 5, {0, 0, 0, 0.55f});
  fill(s, ring,
       Paint::vertical(lo.y - width, hi.y + width,
                       {{0, hex(0xFFFFFF)},
                        {0.2f, hex(0xB8C0D0)},
                        {0.5f, hex(0x5A6478)},
                        {0.52f, hex(0xD8DEE8)},
                        {1, hex(0x6A7488)}}));
  bevel(s, ring, 2, 0.7f);
}

void display_window(Surface& s, Vec2 lo, Vec2 hi, float radius) {
  Mask w = rasterize(rounded_rect(lo, hi, radius));
  fill(s, w, Paint::vertical(lo.y, hi.y, {{0, hex(0x02030A)}, {1, hex(0x141A30)}}));
  // Inner shadow along the top edge.
  Mask lip = intersected(w, blurred(subtracted(w, shifted(w, 0, 4)), 3));
  // The lip is the strip along the top that the window shifted down by 4 leaves bare, blurred and
  // then cut back so the shade stays inside.
  fill(s, lip, Paint::solid({0, 0, 0, 1}), Blend::Over, 0.8f);
  fill(s, rasterize(outline(rounded_rect(lo, hi, radius), 1.5f)),
       Paint::solid(hex(0x000000, 0.9f)));
}

void caption(Surface& s, std::string_view text, Vec2 center, float size, float max_width,
             Color colour) {
  Mask t = text_mask(text, center, {Face::Condensed, size, max_width});
  // The gradient spans the lettering's own box, so it follows the size the text really took.
  lettering(s, t,
            Paint::vertical(float(t.box().y0), float(t.box().y1),
                            {{0, lighten(colour, 0.6f)}, {1, colour}}),
            hex(0x140A00), 1.5f);
}

void meter_frame(Surface& s, layout::Rect r, std::string_view title, Color accent, Vec2 o) {
  // For a 100 by 60 rectangle at the origin, the plate runs from (3, 3) to (97, 57) and the window
  // from (8, 27) to (92, 52); the title's limit of 84 equals the window's width.
  Vec2 lo{o.x + r.x + 3, o.y + r.y + 3}, hi{o.x + r.x + r.w - 3, o.y + r.y + r.h - 3};
  Mask plate = rasterize(rounded_rect(lo, hi, 10));
  drop_shadow(s, plate, {0, 3}, 4, {0, 0, 0, 0.6f});
  glossy(s, plate,
         Paint::vertical(lo.y, hi.y, {{0, lighten(accent, -0.2f)}, {1, lighten(accent, -0.75f)}}),
         2, 0.3f);
  caption(s, title, {(lo.x + hi.x) / 2, lo.y + 12}, 16, r.w - 16.f, hex(0xFFD21A));
  display_window(s, {lo.x + 5, lo.y + 24}, {hi.x - 5, hi.y - 5}, 6);
}

}  // namespace bv::game

/*
 * Paints the cabinet's two glasses and its plain backdrop. Each draw function makes one Surface
 * and passes it by reference through helpers that paint from back to front, mostly at positions
 * taken from the layout constants. The lower glass ends by clearing the reel windows, which has to
 * follow all its painting. The top glass puts the logo, the wheel's recess and the pots over a
 * background with rays.
 */
#include "src/assets/glass_art.h"

#include <cmath>

#include "src/assets/effects.h"
#include "src/assets/panel_parts.h"
#include "src/assets/shapes.h"
#include "src/assets/text.h"

namespace bv::game {
namespace {

using layout::Rect;

// Growing moves all four sides out and adds the same amount to the radius, so the corners stay
// concentric with the original box. With radius 14 and grow 14, the box is 28 pixels wider and
// higher and its corners have radius 28.
Shape box_of(Rect r, float radius, float grow = 0) {
  return rounded_rect({r.x - grow, r.y - grow}, {r.x + r.w + grow, r.y + r.h + grow},
                      radius + grow);
}

// Light rays fanning out from a point, as printed behind the artwork of a machine's glass.
void sunburst(Surface& s, Vec2 c, int count, Color colour) {
  // A glass of 1024 by 768 has a diagonal of 1280, so rays 1400 long pass its edges from any
  // centre within it.
  fill(s, rasterize(rays(c, count, 1400), {0, 0, s.width(), s.height()}), Paint::solid(colour));
}

// centre and edge are colours as hex numbers, and focus is where the gradient starts. Equal
// colours give a flat surface, whatever the focus.
void background(Surface& s, unsigned centre, unsigned edge, Vec2 focus) {
  Mask all = rasterize(rounded_rect({0, 0}, {float(s.width()), float(s.height())}, 0));
  fill(s, all, Paint::radial(focus, {900, 700}, {{0, hex(centre)}, {1, hex(edge)}}));
}

void reel_surround(Surface& s) {
  const Rect& group = layout::kReelGroup;
  Mask frame = rasterize(box_of(group, 14, 14));
  drop_shadow(s, frame, {0, 8}, 10, {0, 0, 0, 0.7f});
  glossy(s, frame,
         Paint::vertical(group.y - 14.f, group.y + group.h + 14.f,
                         {{0, hex(0xFFE27A)}, {0.5f, hex(0xC8860A)}, {1, hex(0x7A4A00)}}),
         3, 0.25f);
  // box_of adds the inset back to the radius, so the corners end up with exactly
  // kReelFrameInsideRadius.
  fill(s,
       rasterize(box_of(group, layout::kReelFrameInsideRadius - layout::kReelFrameInset,
                        layout::kReelFrameInset)),
       Paint::solid(hex(0x1A0820)));
  for (const Rect& r : layout::kReels)
    chrome_frame(s, {float(r.x), float(r.y)}, {float(r.x + r.w), float(r.y + r.h)}, 4, 3);
  const Rect& g = layout::kGCReel;
  chrome_frame(s, {float(g.x), float(g.y)}, {float(g.x + g.w), float(g.y + g.h)}, 4, 3);
  caption(s, "GC REEL", {float(g.cx()), float(g.y - 24)}, 18, float(g.w), hex(0xFFD21A));
}

// Cuts the windows through which the reels are seen.
void cut_windows(Surface& s) {
  // Resets the pixels instead of painting them, since paint laid over others can't remove what is
  // there. The loops do no clipping, so the rectangles must lie within the surface.
  auto cut = [&](Rect r) {
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) s.at(x, y) = {};
  };
  for (const Rect& r : layout::kReels) cut(r);
  cut(layout::kGCReel);
}

void console(Surface& s) {
  const Rect& c = layout::kConsole;
  // The panel runs 20 pixels below the console's rectangle, more than its corner radius of 18, so
  // the rounded lower corners fall outside and the sides stay straight down to the rectangle's
  // end.
  Mask panel = rasterize(
      rounded_rect({float(c.x), float(c.y)}, {float(c.x + c.w), float(c.y + c.h + 20)}, 18));
  // The negative offset throws the shadow upwards, onto the glass above the panel.
  drop_shadow(s, panel, {0, -4}, 8, {0, 0, 0, 0.6f});
  fill(s, panel,
       Paint::vertical(float(c.y), float(c.y + c.h),
                       {{0, hex(0x3A3F58)}, {0.08f, hex(0x23263A)}, {1, hex(0x0C0D16)}}));
  fill(s, rasterize(rounded_rect({6, float(c.y + 2)}, {float(c.w - 6), float(c.y + 6)}, 2)),
       Paint::solid(hex(0xFFFFFF, 0.35f)));
  // Fine brushed lines.
  for (int y = c.y + 10; y < c.y + c.h; y += 3)
    fill(s, rasterize(rounded_rect({0, float(y)}, {float(c.w), float(y + 1)}, 0)),
         Paint::solid(hex(0xFFFFFF, 0.025f)));
}

void header(Surface& s) {
  const Rect& c = layout::kComms;
  chrome_frame(s, {float(c.x), float(c.y)}, {float(c.x + c.w), float(c.y + c.h)}, 10, 4);
  display_window(s, {float(c.x), float(c.y)}, {float(c.x + c.w), float(c.y + c.h)}, 10);
  layout::Rect value = layout::kCreditValue, free = layout::kFreeGamesTop;
  // Both frames are 8 pixels taller than the layout's rectangle at the top and at the bottom,
  // hence y - 8 and h + 16.
  meter_frame(s, {value.x, value.y - 8, value.w, value.h + 16}, "CREDIT VALUE", hex(0x2A8AFF));
  meter_frame(s, {free.x, free.y - 8, free.w, free.h + 16}, "FREE GAMES", hex(0x22C04A));
}

void meters(Surface& s) {
  // This band has fixed coordinates, while the meters on it come from the layout. If they move, it
  // must be moved by hand.
  Mask band = rasterize(rounded_rect({70, 466}, {978, 560}, 14));
  fill(s, band, Paint::vertical(466, 560, {{0, hex(0x10081A, 0.85f)}, {1, hex(0x2A1040, 0.85f)}}));
  meter_frame(s, layout::kMeterCredit, "CREDIT", hex(0x2A8AFF));
  meter_frame(s, layout::kMeterBet, "BET", hex(0xFF8A10));
  meter_frame(s, layout::kMeterTotalBet, "TOTAL BET", hex(0xFF8A10));
  meter_frame(s, layout::kMeterLines, "LINES", hex(0xB04AFF));
  meter_frame(s, layout::kMeterGC, "GC  x", hex(0xF2B418));
}

void line_mark_column(Surface& s) {
  // Covers the three rows of cells, with 4 pixels to spare above and below.
  Mask col = rasterize(rounded_rect({2, float(layout::kReelTop - 4)},
                                    {76, float(layout::kReelTop + 3 * layout::kCellH + 4)}, 8));
  fill(s, col, Paint::solid(hex(0x08040E, 0.8f)));
}

}  // namespace

Surface draw_lower_glass() {
  Surface s{layout::kGlassW, layout::kGlassH};
  background(s, 0x5A1A8A, 0x12041E, {512, 250});
  sunburst(s, {512, 270}, 24, hex(0xFFFFFF, 0.05f));
  line_mark_column(s);
  header(s);
  reel_surround(s);
  meters(s);
  console(s);
  // Must stay last: anything painted later could fill the windows again.
  cut_windows(s);
  return s;
}

Surface draw_backdrop() {
  Surface s{kBackdropSize, kBackdropSize};
  // The same dark colour as the edge of the lower glass, so change the two together.
  background(s, 0x12041E, 0x12041E, {0, 0});
  return s;
}

namespace {

void logo(Surface& s) {
  const Rect& r = layout::kLogo;
  Mask t = text_mask("BRIGHTVAULT", {float(r.cx()), float(r.cy())}, {Face::Serif, 78, float(r.w)});
  glow(s, t, 16, hex(0xFFB01A, 0.9f));
  // The layers go from the largest to the smallest: a dark border 6 pixels beyond the letters, a
  // gold rim 4 pixels beyond, then the letters. Each covers the middle of the one before and
  // leaves its edge showing.
  Mask rim = grown(t, 4);
  fill(s, grown(rim, 2), Paint::solid(hex(0x3A0A00)));
  glossy(s, rim,
         Paint::vertical(float(rim.box().y0), float(rim.box().y1),
                         {{0, hex(0xFFFFFF)}, {0.5f, hex(0xFFD21A)}, {1, hex(0xB05A00)}}),
         2, 0);
  glossy(s, t,
         Paint::vertical(float(t.box().y0), float(t.box().y1),
                         {{0, hex(0xFF7A6A)}, {0.5f, hex(0xE0001E)}, {1, hex(0x7A0010)}}),
         3, 0.5f);
}

void wheel_recess(Surface& s) {
  Vec2 c{float(layout::kWheelCX), float(layout::kWheelCY)};
  float ring = float(layout::kBulbRing);
  Mask outer = rasterize(circle(c, ring + 26));
  drop_shadow(s, outer, {0, 8}, 12, {0, 0, 0, 0.7f});
  glossy(s, outer,
         Paint::vertical(c.y - ring - 26, c.y + ring + 26,
                         {{0, hex(0xFFE27A)}, {0.5f, hex(0xC8860A)}, {1, hex(0x6A3A00)}}),
         4, 0.2f);
  // Leaves a gold band 42 pixels wide, from 16 inside the bulb ring to 26 outside it. A socket of
  // radius 12 centred on the ring fits within it.
  fill(s, rasterize(circle(c, ring - 16)),
       Paint::radial(c, {ring, ring}, {{0, hex(0x2A0A3A)}, {1, hex(0x05020A)}}));
  // Sockets for the bulbs.
  for (int i = 0; i < layout::kBulbs; ++i) {
    const auto [x, y] = layout::bulb_centre(i);
    Vec2 p{x, y};
    Mask socket = rasterize(circle(p, 12));
    glossy(s, socket, Paint::solid(hex(0x3A2A10)), 2, 0);
  }
}

void pot_display(Surface& s, int pot) {
  // pot must be 0 to 3 as draw_top_glass passes it, and the same index picks both the place and
  // the look.
  const Rect& r = layout::kPots[size_t(pot)];
  const layout::PotLook& look = layout::kPotLooks[size_t(pot)];
  Color c = hex(look.colour);
  Mask plate = rasterize(box_of(r, 16));
  drop_shadow(s, plate, {0, 5}, 6, {0, 0, 0, 0.6f});
  glossy(s, plate,
         Paint::vertical(float(r.y), float(r.y + r.h),
                         {{0, lighten(c, -0.3f)}, {1, lighten(c, -0.8f)}}),
         3, 0.35f);
  chrome_frame(s, {float(r.x), float(r.y)}, {float(r.x + r.w), float(r.y + r.h)}, 16, 4);
  // A cut gem beside the name.
  Vec2 g{float(r.x + 30), float(r.y + 30)};
  Mask gem = rasterize(polygon({{g.x - 16, g.y - 6},
                                {g.x - 8, g.y - 16},
                                {g.x + 8, g.y - 16},
                                {g.x + 16, g.y - 6},
                                {g.x, g.y + 16}}));
  glow(s, gem, 6, with_alpha(c, 0.8f));
  glossy(s, gem,
         Paint::linear({g.x - 16, g.y - 16}, {g.x + 16, g.y + 16},
                       {{0, lighten(c, 0.8f)}, {0.5f, c}, {1, lighten(c, -0.5f)}}),
         2, 0.5f);
  // The centre is moved 14 to the right and the width cut by 76, so the name has from r.x + 52 to
  // 24 pixels before the right edge. The gem ends at r.x + 46, which leaves its glow of 6 clear.
  caption(s, look.name, {float(r.cx() + 14), float(r.y + 30)}, 26, r.w - 76.f, hex(0xFFFFFF));
  display_window(s, {float(r.x + 10), float(r.y + 52)},
                 {float(r.x + r.w - 10), float(r.y + r.h - 10)}, 8);
}

}  // namespace

Surface draw_top_glass() {
  Surface s{layout::kGlassW, layout::kGlassH};
  background(s, 0xC0103A, 0x1A0210, {512, 440});
  sunburst(s, {float(layout::kWheelCX), float(layout::kWheelCY)}, 32, hex(0xFFD070, 0.08f));
  logo(s);
  wheel_recess(s);
  for (int p = 0; p < 4; ++p) pot_display(s, p);
  return s;
}

}  // namespace bv::game

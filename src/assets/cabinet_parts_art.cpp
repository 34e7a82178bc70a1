/*
 * Paints the small cabinet pieces as separate surfaces and stores them in an atlas under string
 * names. add_cabinet_parts is the way in: it passes sizes and colours to the painters, many taken
 * from the layout constants, and hands over each finished surface. A painter usually turns shapes
 * into masks, then lays shadow or glow, body and lettering on top of one another, so a later call
 * covers an earlier one. The painters share no changing state, so the order of the atlas entries
 * does not affect the pictures.
 */
#include "src/assets/cabinet_parts_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "src/assets/cabinet_layout.h"
#include "src/assets/effects.h"
#include "src/assets/panel_parts.h"
#include "src/assets/shapes.h"
#include "src/assets/text.h"

namespace bv::game {

Color line_colour(int line) {
  return hsv((line - 1) * 137.5f, 0.85f, 1.f);
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A rectangle with corner radius 0 over the full surface, for gradients that must reach the
// sprite's edges.
Mask whole(const Surface& s) {
  return rasterize(rounded_rect({0, 0}, {float(s.width()), float(s.height())}, 0));
}

// The paper strip of a reel: bright in the middle, darker where it curves away.
Surface reel_back(int w, int h) {
  Surface s{w, h};
  fill(s, whole(s),
       Paint::vertical(0, float(h),
                       {{0, hex(0x9A96A8)},
                        {0.18f, hex(0xF4F2FA)},
                        {0.5f, hex(0xFFFFFF)},
                        {0.82f, hex(0xF4F2FA)},
                        {1, hex(0x9A96A8)}}));
  return s;
}

// Drawn over the symbols: the curve of the drum, dark at the top and bottom.
Surface reel_shade(int w, int h) {
  // The surface starts empty and gets nothing but partly transparent black, so the symbols below
  // show through. The two gradients overlap in the corners, which come out darkest.
  Surface s{w, h};
  // The stops are fractions of the height: on a 372 high main reel the middle is clear from about
  // 52 to 320, and the darkening stays within the outer parts of the top and bottom rows.
  fill(s, whole(s),
       Paint::vertical(0, float(h),
                       {{0, hex(0x000000, 0.55f)},
                        {0.14f, hex(0x000000, 0)},
                        {0.86f, hex(0x000000, 0)},
                        {1, hex(0x000000, 0.55f)}}));
  fill(s, whole(s),
       Paint::linear({0, 0}, {float(w), 0},
                     {{0, hex(0x000000, 0.25f)},
                      {0.12f, hex(0x000000, 0)},
                      {0.88f, hex(0x000000, 0)},
                      {1, hex(0x000000, 0.25f)}}));
  return s;
}

// The badge has exactly the layout's mark size, and its plate is inset by 1 so that the smoothed
// edge is not cut off. The text limit of 26 (32 - 6) keeps two-digit numbers inside the plate.
Surface line_mark_badge(int line) {
  Surface s{layout::kLineMarkW, layout::kLineMarkH};
  Color c = line_colour(line);
  Mask badge = rasterize(rounded_rect({1, 1}, {s.width() - 1.f, s.height() - 1.f}, 7));
  glossy(s, badge,
         Paint::vertical(0, float(s.height()), {{0, lighten(c, 0.2f)}, {1, lighten(c, -0.45f)}}),
         1.5f, 0.45f);
  Mask t = text_mask(std::to_string(line), {s.width() / 2.f, s.height() / 2.f},
                     {Face::Bold, 16, s.width() - 6.f});
  lettering(s, t, Paint::solid(hex(0xFFFFFF)), hex(0x000000), 1.5f);
  return s;
}

// The frame that lights one symbol cell of a winning line.
Surface line_box(int w, int h, Color c) {
  // The frame is inset by 7 to leave room for its glow inside the sprite. The glow goes first,
  // then the coloured ring, then a thin white core, so the line stays sharp on top of its own
  // halo.
  Surface s{w, h};
  Shape edge = rounded_rect({7, 7}, {w - 7.f, h - 7.f}, 12);
  Mask ring = rasterize(outline(edge, 5));
  glow(s, ring, 5, with_alpha(c, 0.9f));
  fill(s, ring,
       Paint::vertical(0, float(h), {{0, hex(0xFFFFFF)}, {0.5f, c}, {1, lighten(c, -0.3f)}}));
  fill(s, rasterize(outline(edge, 1.5f)), Paint::solid(hex(0xFFFFFF, 0.9f)));
  return s;
}

// Half as high as the GC window (222 / 2 = 111), so two of them cover it exactly.
Surface gc_shutter() {
  Surface s{layout::kGCCellW, layout::kGCReel.h / 2};
  Mask m = whole(s);
  fill(s, m,
       Paint::linear({0, 0}, {float(s.width()), 0},
                     {{0, hex(0x5A6478)}, {0.4f, hex(0xE8ECF4)}, {1, hex(0x4A5468)}}));
  // Grooves 2 high, one every 12: the first at 6, the ninth and last at 102.
  for (int y = 6; y < s.height(); y += 12)
    fill(s, rasterize(rounded_rect({0, float(y)}, {float(s.width()), y + 2.f}, 0)),
         Paint::solid(hex(0x000000, 0.35f)));
  return s;
}

Surface gc_line_panel() {
  Surface s{110, 40};
  Mask plate = rasterize(rounded_rect({2, 2}, {108, 38}, 10));
  glossy(s, plate,
         Paint::vertical(0, 40, {{0, line_colour(1)}, {1, lighten(line_colour(1), -0.5f)}}), 2,
         0.4f);
  caption(s, "LINE 1  x GC", {55, 20}, 17, 96, hex(0xFFFFFF));
  return s;
}

Surface held_marker() {
  Surface s{120, 40};
  Mask plate = rasterize(rounded_rect({4, 4}, {116, 36}, 10));
  glow(s, plate, 5, hex(0xFF2A2A, 0.8f));
  glossy(s, plate, Paint::vertical(4, 36, {{0, hex(0xFF6A5A)}, {1, hex(0xA00010)}}), 2, 0.5f);
  lettering(s, text_mask("HELD", {60, 20}, {Face::Bold, 22, 100}), Paint::solid(hex(0xFFFFFF)),
            hex(0x400000), 1.5f);
  return s;
}

// BANK and WIN are cut from the same layout rectangle, so one can replace the other without a
// shift. The last argument moves the frame from glass coordinates to the sprite's origin: with the
// rectangle at (300, 474) the offset is (-300, -474).
Surface bank_win_meter(const char* title, unsigned colour) {
  const layout::Rect& r = layout::kMeterBankWin;
  Surface s{r.w, r.h};
  meter_frame(s, r, title, hex(colour), {float(-r.x), float(-r.y)});
  return s;
}

Surface banner_scroll() {
  Surface s{600, 84};
  Mask paper = rasterize(rounded_rect({0, 6}, {600, 78}, 4));
  fill(
      s, paper,
      Paint::vertical(
          6, 78,
          {{0, hex(0xC8A060)}, {0.15f, hex(0xFFF0C8)}, {0.6f, hex(0xF8E0A8)}, {1, hex(0xA8783A)}}));
  // The two gold rules lie 6 inside the paper's edges: the paper runs from 6 to 78, the rules from
  // 12 to 14 and from 70 to 72.
  for (float y : {12.f, 70.f})
    fill(s, rasterize(rounded_rect({0, y}, {600, y + 2}, 0)), Paint::solid(hex(0xB8860B, 0.8f)));
  return s;
}

// At 108 the roller is taller than the 84 high scroll, so it stands out by 12 above and below when
// both are centred on one line. The gradient runs across the rod to make it look round.
Surface banner_roller() {
  Surface s{30, 108};
  Mask rod = rasterize(rounded_rect({4, 4}, {26, 104}, 10));
  drop_shadow(s, rod, {2, 3}, 3, {0, 0, 0, 0.5f});
  fill(s, rod,
       Paint::linear({4, 0}, {26, 0},
                     {{0, hex(0x7A4A10)}, {0.35f, hex(0xFFF0C8)}, {1, hex(0x8A5A20)}}));
  for (float y : {4.f, 96.f}) {
    Mask knob = rasterize(rounded_rect({0, y}, {30, y + 8}, 4));
    glossy(s, knob, Paint::solid(hex(0xE0A020)), 1.5f, 0.3f);
  }
  return s;
}

Surface gc_win_panel() {
  Surface s{380, 220};
  Mask plate = rasterize(rounded_rect({8, 8}, {372, 212}, 22));
  glow(s, plate, 8, hex(0xFFD21A, 0.8f));
  glossy(s, plate, Paint::vertical(8, 212, {{0, hex(0x8A1AC0)}, {1, hex(0x2A0450)}}), 3, 0.35f);
  chrome_frame(s, {8, 8}, {372, 212}, 22, 4);
  Mask t = text_mask("GC WIN!", {190, 40}, {Face::Bold, 36, 300});
  // The gradient spans the text's own box rather than the panel, so the letters show its full
  // range from white to orange.
  lettering(s, t,
            Paint::vertical(float(t.box().y0), float(t.box().y1),
                            {{0, hex(0xFFFFFF)}, {1, hex(0xFFB01A)}}),
            hex(0x3A0A00), 3);
  const char* labels[3] = {"LINE WIN", "x GC", "TOTAL"};
  // Three windows 104 wide at a pitch of 116 start at x = 22, 138 and 254. The last ends at 358,
  // which leaves the same margin of 22 on the right. They are left blank here, so whatever shows
  // the amounts must use these positions.
  for (int i = 0; i < 3; ++i) {
    float x0 = 22 + i * 116.f;
    caption(s, labels[i], {x0 + 52, 84}, 16, 100, hex(0xFFD21A));
    display_window(s, {x0, 98}, {x0 + 104, 140}, 6);
  }
  return s;
}

// Red glow around the reels while free games run.
Surface free_games_overlay() {
  // Spans from the first main reel to the right edge of the GC reel, with 30 extra on each side:
  // 866 + 96 - 96 + 60 = 926 wide and 372 + 60 = 432 high. The frame's edge is inset by 20 and
  // therefore runs 10 outside the reels.
  int w = layout::kGCReel.x + layout::kGCReel.w - layout::kReels[0].x + 60,
      h = 3 * layout::kCellH + 60;
  Surface s{w, h};
  Shape edge = rounded_rect({20, 20}, {w - 20.f, h - 20.f}, 18);
  Mask ring = rasterize(outline(edge, 8));
  glow(s, ring, 10, hex(0xFF1A1A, 0.9f), Blend::Over);
  fill(s, ring, Paint::solid(hex(0xFF4A3A)));
  // Drawn after the ring so that the tab covers the frame's top edge, which passes behind it at y
  // = 20.
  Mask tab = rasterize(rounded_rect({w / 2.f - 110, 2}, {w / 2.f + 110, 36}, 12));
  glossy(s, tab, Paint::vertical(2, 36, {{0, hex(0xFF5A4A)}, {1, hex(0x9A0010)}}), 2, 0.5f);
  lettering(s, text_mask("FREE GAMES", {w / 2.f, 19}, {Face::Bold, 22, 200}),
            Paint::solid(hex(0xFFFFFF)), hex(0x400000), 1.5f);
  return s;
}

// Both states use the same sprite size and disc, so switching a bulb does not move it. The
// highlight sits up and left of the centre, in line with the light direction that bevel uses.
Surface bulb(bool on) {
  Surface s{40, 40};
  Vec2 c{20, 20};
  if (on) glow(s, rasterize(circle(c, 10)), 8, hex(0xFFE080, 0.95f), Blend::Over);
  Mask b = rasterize(circle(c, 10));
  Paint body = on ? Paint::radial({17, 16}, {12, 12},
                                  {{0, hex(0xFFFFFF)}, {0.5f, hex(0xFFF0A0)}, {1, hex(0xFFB01A)}})
                  : Paint::radial({17, 16}, {12, 12}, {{0, hex(0xA89A80)}, {1, hex(0x4A3A20)}});
  glossy(s, b, body, 1.5f, 0.5f);
  return s;
}

// The tip points down at (30, 74); the space around the triangle takes the shadow.
Surface wheel_pointer() {
  Surface s{60, 80};
  Mask p = rasterize(polygon({{6, 6}, {54, 6}, {30, 74}}));
  drop_shadow(s, p, {2, 4}, 4, {0, 0, 0, 0.6f});
  glossy(s, p,
         Paint::vertical(6, 74, {{0, hex(0xFFF6B0)}, {0.5f, hex(0xF2B418)}, {1, hex(0x8A5A00)}}),
         2.5f, 0.4f);
  fill(s, rasterize(circle({30, 20}, 7)), Paint::solid(hex(0xE0001E)));
  return s;
}

// One segment's light: a wedge of 22.5 degrees pointing up from the wheel's centre (the bottom
// middle of the sprite).
Surface segment_light() {
  float r = float(layout::kWheelRadius), half = 11.25f * kPi / 180;
  // With r = 250 the half width is about 48.8, so the sprite is 101 wide and 252 high, a few
  // pixels more than the wedge needs.
  int w = int(2 * r * std::sin(half)) + 4, h = int(r) + 2;
  Surface s{w, h};
  Vec2 c{w / 2.f, float(h)};
  // The extra point straight above the centre splits the outer edge into two chords, which stay
  // within about 1.2 of the true arc. A single chord would fall about 4.8 short in the middle.
  Mask wedge = rasterize(polygon({c,
                                  {c.x - r * std::sin(half), c.y - r * std::cos(half)},
                                  {c.x, c.y - r},
                                  {c.x + r * std::sin(half), c.y - r * std::cos(half)}}));
  fill(s, intersected(wedge, rasterize(circle(c, r))),
       Paint::radial(
           c, {r, r},
           {{0, hex(0xFFFFFF, 0.1f)}, {0.5f, hex(0xFFFFC0, 0.35f)}, {1, hex(0xFFFFFF, 0.75f)}}));
  return s;
}

Surface options_panel() {
  Surface s{360, 220};
  Mask plate = rasterize(rounded_rect({6, 6}, {354, 214}, 20));
  drop_shadow(s, plate, {0, 6}, 8, {0, 0, 0, 0.7f});
  glossy(s, plate, Paint::vertical(6, 214, {{0, hex(0x3A4260)}, {1, hex(0x10121E)}}), 3, 0.3f);
  chrome_frame(s, {6, 6}, {354, 214}, 20, 3);
  caption(s, "OPTIONS", {180, 30}, 26, 200, hex(0xFFD21A));
  caption(s, "MUSIC", {95, 196}, 18, 120, hex(0xFFFFFF));
  caption(s, "EFFECTS", {265, 196}, 18, 120, hex(0xFFFFFF));
  // Dark wells of radius 62 for the two knobs, centred above their captions. The knob's body has
  // radius 52, so a ring of 10 stays visible around it.
  for (float x : {95.f, 265.f})
    fill(s, rasterize(circle({x, 112}, 62)), Paint::solid(hex(0x000000, 0.35f)));
  return s;
}

// The knob turns as a whole, so its mark is drawn pointing up.
Surface volume_knob() {
  // The body is centred on the square sprite, so turning the sprite about its middle leaves the
  // knob in place.
  Surface s{120, 120};
  Vec2 c{60, 60};
  Mask body = rasterize(circle(c, 52));
  drop_shadow(s, body, {0, 4}, 5, {0, 0, 0, 0.6f});
  glossy(s, body,
         Paint::radial({50, 46}, {64, 64},
                       {{0, hex(0xF0F2F8)}, {0.6f, hex(0x9AA2B8)}, {1, hex(0x4A5068)}}),
         3, 0.3f);
  fill(s, rasterize(outline(circle(c, 40), 2)), Paint::solid(hex(0x000000, 0.25f)));
  // Runs from 24 to 44 above the centre, well inside the body, and is painted after the dark ring
  // of radius 40 so that it crosses it unbroken.
  Mask mark = rasterize(stroke({{60, 16}, {60, 36}}, 4));
  fill(s, mark, Paint::solid(hex(0xFF2A3A)));
  return s;
}

}  // namespace

void add_cabinet_parts(AtlasBuilder& a) {
  using namespace layout;
  a.add("ReelBack", reel_back(kCellW, 3 * kCellH));
  a.add("ReelBackGC", reel_back(kGCCellW, kGCReel.h));
  a.add("ReelShade", reel_shade(kCellW, 3 * kCellH));
  a.add("ReelShadeGC", reel_shade(kGCCellW, kGCReel.h));
  for (int line = 1; line <= 20; ++line)
    a.add("Line" + std::to_string(line), line_mark_badge(line));
  a.add("Line1G", line_box(kGCCellW + 16, kGCCellH + 16, line_colour(1)));
  a.add("Line1GPan", gc_line_panel());
  a.add("GCShutter", gc_shutter());
  // The sprite is 12 larger than the cell, so centring it puts a margin of 6 on each side and the
  // frame's edge, inset by 7, falls 1 inside the cell. The GC box adds 16, which puts its edge 1
  // outside.
  a.add("LineBox", line_box(kCellW + 12, kCellH + 12, hex(0xFFE030)));
  a.add("Held", held_marker());
  a.add("Meter_Bank", bank_win_meter("BANK", 0x22C04A));
  a.add("Meter_Win", bank_win_meter("WIN", 0xE0102A));
  a.add("BannerScroll", banner_scroll());
  a.add("BannerRoller", banner_roller());
  a.add("GCWinPanel", gc_win_panel());
  a.add("FreeGamesOverlay", free_games_overlay());
  a.add("BulbOn", bulb(true));
  a.add("BulbOff", bulb(false));
  a.add("WheelPointer", wheel_pointer());
  a.add("SegmentLight", segment_light());
  a.add("OptionsPanel", options_panel());
  a.add("VolumeKnob", volume_knob());
}

}  // namespace bv::game

/*
 * Paints the reel symbols in code, one cell-sized Surface per image number. draw_symbol picks a
 * drawer from kDrawers; the drawer layers shapes onto the picture from back to front and returns a
 * Mask, its silhouette. Only the lit version uses that mask: light_cell paints a bright backdrop
 * around it on a second surface, the picture goes on top, and the mask is filled again with added
 * light. blur_strip takes a finished Surface and smears it vertically for a moving reel.
 */
#include "src/assets/symbol_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "src/assets/cabinet_layout.h"
#include "src/assets/effects.h"
#include "src/assets/shapes.h"
#include "src/assets/text.h"

namespace bv::game {
namespace {

// Some drawers place shapes in absolute pixels, such as the cherry at (46, 88), so a new cell size
// would move kMid but leave those shapes where they are.
constexpr float W = layout::kCellW, H = layout::kCellH;
constexpr Vec2 kMid{W / 2, H / 2};

// A round glossy fruit body with a light from the top left.
Paint fruit_paint(Vec2 c, float r, Color light, Color base, Color dark) {
  // The far edge of the fruit lies about 1.53 r from the shifted light, since the shift is about
  // 0.53 r. A gradient radius of 1.5 r therefore reaches `dark` just at that edge.
  return Paint::radial({c.x - r * 0.35f, c.y - r * 0.4f}, {r * 1.5f, r * 1.5f},
                       {{0, light}, {0.45f, base}, {1, dark}});
}

Mask leaf(Surface& s, Vec2 c, Vec2 radii, float turn) {
  // One mask serves the fill, the bevel and the caller's silhouette. The vein below turns about
  // the same centre, so it stays on the leaf's axis.
  Mask m = rasterize(rotated(ellipse(c, radii), c, turn));
  fill(s, m,
       Paint::linear({c.x, c.y - radii.y}, {c.x, c.y + radii.y},
                     {{0, hex(0x8EE04A)}, {1, hex(0x1E7A1E)}}));
  fill(s,
       rasterize(rotated(stroke({{c.x - radii.x * 0.8f, c.y}, {c.x + radii.x * 0.8f, c.y}}, 0.8f),
                         c, turn)),
       Paint::solid(hex(0x145214, 0.8f)));
  bevel(s, m, 2);
  return m;
}

Mask letter(Surface& s, const char* text, float size, Color top, Color bottom, Face face) {
  Mask t = text_mask(text, {kMid.x, kMid.y + 2}, {face, size, W - 22});
  // The gradient spans the mask's own box, so the full colour range falls on the glyphs whatever
  // their height.
  return lettering(s, t,
                   Paint::vertical(float(t.box().y0), float(t.box().y1),
                                   {{0, lighten(top, 0.35f)}, {0.5f, top}, {1, bottom}}),
                   hex(0xFFF4D0), 4.f);
}

Mask red_seven(Surface& s) {
  // The outlines nest: gold is the digit grown by 5, and edge is gold grown by another 2.5.
  // Painting the widest first leaves a dark rim around a gold one around the red digit. The widest
  // mask is returned so that the silhouette covers all three.
  Mask t = text_mask("7", {kMid.x, kMid.y + 2}, {Face::Serif, 132, W});
  Mask gold = grown(t, 5);
  Mask edge = grown(gold, 2.5f);
  drop_shadow(s, edge, {3, 4}, 4, {0, 0, 0, 0.6f});
  fill(s, edge, Paint::solid(hex(0x5A0A00)));
  glossy(s, gold,
         Paint::vertical(float(gold.box().y0), float(gold.box().y1),
                         {{0, hex(0xFFF3A0)}, {0.5f, hex(0xF0B81E)}, {1, hex(0xA0620A)}}),
         2, 0);
  glossy(s, t,
         Paint::vertical(float(t.box().y0), float(t.box().y1),
                         {{0, hex(0xFF7A6A)}, {0.45f, hex(0xF0141E)}, {1, hex(0x8C0010)}}),
         3, 0.5f);
  return edge;
}

Mask melon(Surface& s) {
  Vec2 c{kMid.x, kMid.y + 4};
  Mask body = rasterize(ellipse(c, {58, 44}));
  drop_shadow(s, body, {3, 4}, 4, {0, 0, 0, 0.5f});
  fill(s, body, fruit_paint(c, 50, hex(0x9CE86A), hex(0x2FA02A), hex(0x0E4A12)));
  for (int i = -2; i <= 2; ++i) {
    float x = c.x + i * 22.f;
    // Stripes bow outwards, more so towards the sides. For i = 2 the ends sit 32 right of the
    // centre and the control point 52. They run 46 above and below the centre, past the body's 44,
    // so they are cut to the body.
    Mask stripe = intersected(
        rasterize(stroke(
            bezier({x - i * 6.f, c.y - 46}, {x + i * 4.f, c.y}, {x - i * 6.f, c.y + 46}), 5)),
        body);
    fill(s, stripe, Paint::solid(hex(0x0D3F10, 0.75f)));
  }
  bevel(s, body, 3);
  shine(s, body, 0.5f);
  return body;
}

Mask orange(Surface& s) {
  Vec2 c{kMid.x, kMid.y + 6};
  Mask body = rasterize(circle(c, 47));
  drop_shadow(s, body, {3, 4}, 4, {0, 0, 0, 0.5f});
  fill(s, body, fruit_paint(c, 47, hex(0xFFD080), hex(0xFF8A00), hex(0xB04000)));
  // A few pores catch the light.
  for (int i = 0; i < 18; ++i) {
    // The pores are scattered by arithmetic, not random numbers, so the picture is the same on
    // every run. Radii stay between 12 and 41, inside the 47 of the body; pore 5 gets 12 + 35 % 30
    // = 17.
    float a = i * 2.4f, r = 12.f + (i * 7 % 30);
    Vec2 p{c.x + r * std::cos(a), c.y + r * std::sin(a)};
    fill(s, intersected(rasterize(circle(p, 1.6f)), body), Paint::solid(hex(0xC05A00, 0.6f)));
  }
  bevel(s, body, 3);
  shine(s, body, 0.55f);
  fill(s, rasterize(circle({c.x + 2, c.y - 44}, 4)), Paint::solid(hex(0x5A3A10)));
  Mask l = leaf(s, {c.x + 20, c.y - 50}, {18, 8}, -25);
  return united(body, l);
}

Mask lemon(Surface& s) {
  Vec2 c{kMid.x, kMid.y + 2};
  Shape body_shape = rotated(ellipse(c, {54, 38}), c, -18);
  // The tips turn about the body's centre, not their own, which keeps them on the ends of its long
  // axis. Centred 54 out, half of each tip lies beyond the ellipse.
  Mask tips = united(rasterize(rotated(ellipse({c.x - 54, c.y}, {10, 7}), c, -18)),
                     rasterize(rotated(ellipse({c.x + 54, c.y}, {10, 7}), c, -18)));
  Mask body = united(rasterize(body_shape), tips);
  drop_shadow(s, body, {3, 4}, 4, {0, 0, 0, 0.5f});
  fill(s, body, fruit_paint(c, 54, hex(0xFFFCC0), hex(0xFFE21A), hex(0xB89000)));
  bevel(s, body, 3);
  shine(s, body, 0.55f);
  return body;
}

// Two cherries on stems joined under a leaf; `gold` gives the golden cherries of the GC reel.
Mask cherries(Surface& s, bool gold) {
  Color light = gold ? hex(0xFFF6B0) : hex(0xFF8090);
  Color base = gold ? hex(0xF2B418) : hex(0xE0001E);
  Color dark = gold ? hex(0x8A5A00) : hex(0x600010);
  Vec2 joint{82, 16}, a{46, 88}, b{96, 84};
  // Each stem ends 24 above its cherry's centre, inside the radius of 26, so the fruit painted
  // later hides the cut end.
  Mask stems = united(rasterize(stroke(bezier(joint, {58, 30}, {a.x + 2, a.y - 24}), 2.6f)),
                      rasterize(stroke(bezier(joint, {92, 40}, {b.x, b.y - 24}), 2.6f)));
  fill(s, stems, Paint::solid(gold ? hex(0x9A7010) : hex(0x3E7A1E)));
  Mask l = leaf(s, {joint.x + 16, joint.y + 6}, {18, 8}, 25);
  Mask all = united(stems, l);
  // The centres are about 50 apart and the radii add up to 52, so the cherries overlap slightly
  // and b, painted second, lies in front. The union grows with each one, starting from stems and
  // leaf.
  for (Vec2 c : {a, b}) {
    Mask m = rasterize(circle(c, 26));
    drop_shadow(s, m, {3, 4}, 4, {0, 0, 0, 0.5f});
    fill(s, m, fruit_paint(c, 26, light, base, dark));
    bevel(s, m, 2.5f);
    shine(s, m, 0.6f);
    all = united(all, m);
  }
  return all;
}

Mask cherry(Surface& s) {
  return cherries(s, false);
}

Mask ace(Surface& s) {
  return letter(s, "A", 104, hex(0xFF2A55), hex(0x8A0020), Face::Serif);
}
Mask king(Surface& s) {
  return letter(s, "K", 104, hex(0x2A7BFF), hex(0x0A2A8A), Face::Serif);
}
Mask queen(Surface& s) {
  return letter(s, "Q", 104, hex(0xC04AFF), hex(0x4A0A8A), Face::Serif);
}
Mask jack(Surface& s) {
  return letter(s, "J", 104, hex(0x2ED84A), hex(0x0A6A1A), Face::Serif);
}
Mask ten(Surface& s) {
  return letter(s, "10", 96, hex(0xFF9A1A), hex(0x9A4000), Face::Serif);
}

Mask wild(Surface& s) {
  Mask burst = rasterize(star(kMid, 62, 44, 14));
  drop_shadow(s, burst, {3, 4}, 4, {0, 0, 0, 0.5f});
  glossy(
      s, burst,
      Paint::radial(
          kMid, {62, 62},
          {{0, hex(0xFFFFE0)}, {0.5f, hex(0xFFD21A)}, {0.8f, hex(0xFF7A00)}, {1, hex(0xD02A00)}}),
      3, 0.3f);
  Mask t = text_mask("WILD", kMid, {Face::Bold, 40, W - 18});
  lettering(s, t,
            Paint::vertical(float(t.box().y0), float(t.box().y1),
                            {{0, hex(0xFF7AF0)}, {1, hex(0x8A00C0)}}),
            hex(0xFFFFFF), 3);
  // The word is not merged into the silhouette, so the glow of a lit cell follows the burst alone.
  return burst;
}

// A small prize wheel: what the top game spins.
Mask top_game(Surface& s) {
  Vec2 c{kMid.x, 50};
  float r = 44;
  Mask disc = rasterize(circle(c, r + 5));
  drop_shadow(s, disc, {3, 4}, 4, {0, 0, 0, 0.5f});
  fill(s, disc, Paint::radial(c, {r + 5, r + 5}, {{0.85f, hex(0xFFF0A0)}, {1, hex(0xB07A10)}}));
  const unsigned colours[] = {0xFF2A2A, 0xFFD21A, 0x2A9AFF, 0x2ED84A};
  for (int i = 0; i < 8; ++i) {
    // Angles run clockwise from the top, and the half-wedge offset centres wedge 0 there, from
    // -22.5 to 22.5 degrees, under the pointer.
    float a0 = (i * 45.f - 22.5f) * 3.14159f / 180, a1 = a0 + 45.f * 3.14159f / 180;
    // A straight edge between the two rim points would cut inside the circle. The extra corner at
    // 1.1 r pushes the outline outside it, since 1 / cos(22.5 degrees) is about 1.08, and the
    // intersection below then trims the wedge to a true arc.
    Mask wedge = rasterize(polygon(
        {c,
         {c.x + r * std::sin(a0), c.y - r * std::cos(a0)},
         {c.x + r * 1.1f * std::sin((a0 + a1) / 2), c.y - r * 1.1f * std::cos((a0 + a1) / 2)},
         {c.x + r * std::sin(a1), c.y - r * std::cos(a1)}}));
    fill(s, intersected(wedge, rasterize(circle(c, r))), Paint::solid(hex(colours[i % 4])));
  }
  shine(s, rasterize(circle(c, r)), 0.45f);
  glossy(s, rasterize(circle(c, 8)), fruit_paint(c, 8, hex(0xFFFFFF), hex(0xFFD21A), hex(0x8A5A00)),
         1.5f, 0);
  Mask pointer =
      rasterize(polygon({{c.x - 9, c.y - r - 10}, {c.x + 9, c.y - r - 10}, {c.x, c.y - r + 8}}));
  glossy(s, pointer, Paint::solid(hex(0xFF2A2A)), 1.5f, 0);
  Mask ribbon = rasterize(rounded_rect({14, 92}, {W - 14, 120}, 8));
  drop_shadow(s, ribbon, {2, 3}, 3, {0, 0, 0, 0.5f});
  glossy(s, ribbon, Paint::vertical(92, 120, {{0, hex(0xFF5AB0)}, {1, hex(0xA00050)}}), 2, 0.4f);
  Mask t = text_mask("TOP GAME", {kMid.x, 106}, {Face::Condensed, 20, W - 36});
  fill(s, t, Paint::solid(hex(0xFFFFFF)));
  return united(united(disc, ribbon), pointer);
}

// A treasure chest: the pick-a-box feature.
Mask feature(Surface& s) {
  Mask body = rasterize(rounded_rect({22, 56}, {W - 22, 112}, 6));
  Mask lid = rasterize(rounded_rect({22, 20}, {W - 22, 64}, 20));
  Mask chest = united(body, lid);
  drop_shadow(s, chest, {3, 4}, 4, {0, 0, 0, 0.55f});
  glossy(s, body, Paint::vertical(56, 112, {{0, hex(0xC8782A)}, {1, hex(0x6A3410)}}), 3, 0.2f);
  glossy(s, lid, Paint::vertical(20, 64, {{0, hex(0xE89A48)}, {1, hex(0x8A4A18)}}), 3, 0.4f);
  // One gradient covers the chest's full height, so bands, rim and lock are shaded as one piece of
  // metal.
  Paint gold =
      Paint::vertical(20, 112, {{0, hex(0xFFF6B0)}, {0.5f, hex(0xF2B418)}, {1, hex(0x9A6A00)}});
  for (float x : {40.f, W - 40.f}) {
    // The bands are cut to the chest grown by 1, so they follow the lid's rounded corners and
    // stand just proud of them.
    Mask band = intersected(rasterize(rounded_rect({x - 6, 18}, {x + 6, 114}, 2)), grown(chest, 1));
    glossy(s, band, gold, 1.5f, 0);
  }
  // Body and lid overlap from 56 to 64; this strip from 58 to 66 covers the lid's lower edge.
  Mask rim = rasterize(rounded_rect({20, 58}, {W - 20, 66}, 2));
  glossy(s, rim, gold, 1.5f, 0);
  Mask lock = rasterize(rounded_rect({kMid.x - 11, 52}, {kMid.x + 11, 80}, 5));
  glossy(s, lock, gold, 2, 0.3f);
  fill(s, rasterize(circle({kMid.x, 63}, 3.5f)), Paint::solid(hex(0x3A2000)));
  for (Vec2 p : {Vec2{30, 22}, Vec2{W - 26, 30}}) {
    Mask sparkle = rasterize(star(p, 11, 3, 4));
    fill(s, sparkle, Paint::solid(hex(0xFFFFFF)));
  }
  return chest;
}

Mask golden_cherry(Surface& s) {
  Mask all = cherries(s, true);
  Mask t = text_mask("GC", {kMid.x + 2, 92}, {Face::Bold, 30, W});
  lettering(s, t,
            Paint::vertical(float(t.box().y0), float(t.box().y1),
                            {{0, hex(0xFFFFFF)}, {1, hex(0xFFE080)}}),
            hex(0x5A2A00), 3);
  return all;
}

Mask blank(Surface& s) {
  Mask gem = rasterize(polygon({{kMid.x, kMid.y - 20},
                                {kMid.x + 18, kMid.y},
                                {kMid.x, kMid.y + 20},
                                {kMid.x - 18, kMid.y}}));
  fill(s, gem, Paint::solid(hex(0x8890A0, 0.35f)));
  return gem;
}

Mask free_badge(Surface& s) {
  Mask badge = rasterize(rounded_rect({12, 26}, {W - 12, H - 26}, 18));
  // The rim is 4 wider all round, which is why its gradient runs from 22 to H - 22 and the badge's
  // from 26 to H - 26.
  Mask rim = grown(badge, 4);
  drop_shadow(s, rim, {3, 4}, 4, {0, 0, 0, 0.5f});
  glossy(s, rim, Paint::vertical(22, H - 22, {{0, hex(0xFFF6B0)}, {1, hex(0xB07A10)}}), 2, 0);
  glossy(s, badge, Paint::vertical(26, H - 26, {{0, hex(0x7AF07A)}, {1, hex(0x0A7A2A)}}), 3, 0.5f);
  Mask t = text_mask("FREE", kMid, {Face::Bold, 44, W - 40});
  lettering(s, t, Paint::solid(hex(0xFFFFFF)), hex(0x064A18), 3);
  return rim;
}

using Drawer = Mask (*)(Surface&);
// The position in this table is the image number passed to draw_symbol, so reordering entries
// changes which symbol a number shows; 10 is wild, for instance. The lookup has no range check:
// callers must pass 0 to 15.
constexpr Drawer kDrawers[16] = {red_seven, melon,         orange, lemon,     cherry, ace,
                                 king,      queen,         jack,   ten,       wild,   top_game,
                                 feature,   golden_cherry, blank,  free_badge};

// The cell of a winning symbol lights up behind it and the symbol itself glows.
void light_cell(Surface& s, const Mask& silhouette) {
  Mask cell = rasterize(rounded_rect({3, 3}, {W - 3, H - 3}, 14));
  fill(s, cell,
       Paint::radial(
           kMid, {W * 0.62f, H * 0.62f},
           {{0, hex(0xFFFFF0, 0.95f)}, {0.6f, hex(0xFFE050, 0.8f)}, {1, hex(0xFF8A00, 0.75f)}}));
  fill(s, rasterize(outline(rounded_rect({4, 4}, {W - 4, H - 4}, 13), 4)),
       Paint::solid(hex(0xFFFFFF, 0.9f)));
  // Painted after the cell fill and the frame, so the glow lies over both, but still beneath the
  // symbol, which draw_symbol adds later.
  glow(s, silhouette, 9, hex(0xFFFFFF, 0.9f), Blend::Over);
}

}  // namespace

Surface draw_symbol(int image, bool lit) {
  Surface picture{int(W), int(H)};
  Mask silhouette = kDrawers[image](picture);
  if (!lit) return picture;
  // The backdrop belongs under the symbol but needs its silhouette, which exists only once the
  // symbol is drawn. A second surface lets the two be made in that order and stacked the other way
  // round.
  Surface out{int(W), int(H)};
  light_cell(out, silhouette);
  out.draw(picture, 0, 0);
  // A little added light on the symbol itself.
  fill(out, silhouette, Paint::solid(hex(0xFFF0C0)), Blend::Add, 0.18f);
  return out;
}

namespace {

// A reel at full speed moves 70 of its 165 steps per symbol each frame: about 53 pixels.
constexpr int kSmearRadius = 14;  // two passes of this spread over about one frame's travel

// Each pixel becomes the mean of the column's pixels within `radius` above and below it; past
// the cell's edges is clear, so the smear fades out there.
void smear_columns(Surface& s, int radius) {
  // The column is copied first because the loop overwrites rows that must still be subtracted from
  // the sum at their old values.
  std::vector<Premul> column(static_cast<size_t>(s.height()));
  // The divisor stays the full window even at the edges. With radius 14 it is 29; at row 0 only 15
  // rows exist, so an opaque column comes out at 15/29, about half alpha.
  const float share = 1.f / float(2 * radius + 1);
  for (int x = 0; x < s.width(); ++x) {
    for (int y = 0; y < s.height(); ++y) column[size_t(y)] = s.at(x, y);
    Premul sum;
    auto add = [&](int y, float sign) {
      if (y < 0 || y >= s.height()) return;
      const Premul& p = column[size_t(y)];
      sum = {sum.r + sign * p.r, sum.g + sign * p.g, sum.b + sign * p.b, sum.a + sign * p.a};
    };
    // Loads the window for row 0 except its last row, which the main loop adds before writing.
    // Each step then adds one row and drops one, so the cost per pixel does not grow with the
    // radius.
    for (int y = -radius; y < radius; ++y) add(y, 1);
    for (int y = 0; y < s.height(); ++y) {
      add(y + radius, 1);
      s.at(x, y) = {sum.r * share, sum.g * share, sum.b * share, sum.a * share};
      add(y - radius, -1);
    }
  }
}

}  // namespace

Surface blur_strip(const Surface& symbol) {
  Surface out = symbol;
  smear_columns(out, kSmearRadius);
  // A second pass turns the flat average into a triangular one, which softens the smear. Away from
  // the edges, a row keeps 29/841 of itself, and its weight falls evenly to 1/841 at 28 rows away.
  smear_columns(out, kSmearRadius);
  return out;
}

}  // namespace bv::game

/*
 * Paints the sprites of the features atlas from code: each helper makes its own Surface of fixed
 * size, turns shapes into masks, lays paint through them from back to front and returns the
 * result. Later calls cover earlier ones, so the order of the calls is part of the picture. The
 * helpers share only constants and the two gradients for wood and gold. add_feature_art calls them
 * one after another and gives each result its sprite name.
 */
#include "src/assets/feature_art.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "src/assets/effects.h"
#include "src/assets/paint.h"
#include "src/assets/shapes.h"
#include "src/assets/text.h"

namespace bv::game {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// top and bottom are heights on the surface, not colours. Callers pass the upper and lower edge of
// the shape, so it shows the whole run: wood(4, 126) has its middle colour at y 65.
Paint wood(float top, float bottom) {
  return Paint::vertical(top, bottom,
                         {{0, hex(0xA0602A)}, {0.5f, hex(0x7A4218)}, {1, hex(0x4E2A0E)}});
}

Paint gold(float top, float bottom) {
  return Paint::vertical(top, bottom,
                         {{0, hex(0xFFF2A0)}, {0.45f, hex(0xF2B418)}, {1, hex(0x8A5A00)}});
}

Surface box_body() {
  Surface s{200, 130};
  Mask body = rasterize(rounded_rect({4, 4}, {196, 126}, 10));
  glossy(s, body, wood(4, 126), 4, 0.25f);
  // Two bands 14 pixels high, at y 23 to 37 and 93 to 107. The gradient is set up anew for each,
  // so both are shaded alike.
  for (float y : {30.f, 100.f})
    fill(s, rasterize(rounded_rect({4, y - 7}, {196, y + 7}, 3)), gold(y - 7, y + 7));
  // Painted last, because the bands reach the same left and right edges as the body and would
  // cover the outline there.
  fill(s, rasterize(outline(rounded_rect({4, 4}, {196, 126}, 10), 3)), Paint::solid(hex(0x3A1E08)));
  return s;
}

Surface box_lid() {
  Surface s{210, 70};
  // The ellipse spans y 4 to 128, and the rectangle ends at y 66, so their intersection keeps the
  // upper half: a dome with a flat base.
  Mask lid = rasterize(ellipse({105, 66}, {102, 62}));
  lid = intersected(lid, rasterize(rounded_rect({0, 0}, {210, 66}, 4)));
  glossy(s, lid, wood(4, 66), 4, 0.3f);
  fill(s, rasterize(rounded_rect({92, 4}, {118, 66}, 3)), gold(4, 66));
  return s;
}

Surface latch() {
  Surface s{44, 50};
  Mask plate = rasterize(rounded_rect({4, 4}, {40, 46}, 6));
  glossy(s, plate, gold(4, 46), 3, 0.5f);
  fill(s, rasterize(circle({22, 24}, 7)), Paint::solid(hex(0x2A1600)));
  return s;
}

Surface key() {
  Surface s{30, 60};
  Mask bow = subtracted(rasterize(circle({15, 14}, 12)), rasterize(circle({15, 14}, 5)));
  Mask shaft = rasterize(rounded_rect({12, 22}, {18, 56}, 2));
  Mask bit = rasterize(rounded_rect({18, 44}, {26, 52}, 1));
  // The parts are united before they are glossed, so the bevel follows the key's outer edge and
  // draws no seams at the joints. The shaft starts at y 22, inside the bow's ring, which ends at y
  // 26.
  glossy(s, united(united(bow, shaft), bit), gold(2, 58), 2, 0.6f);
  return s;
}

// A feature's picture: a medallion with its name.
Surface feature_picture(std::string_view title, Color colour) {
  Surface s{180, 180};
  Mask disc = rasterize(circle({90, 90}, 84));
  drop_shadow(s, disc, {0, 4}, 6, {0, 0, 0, 0.6f});
  // The light centre sits up and left of the disc's own. The disc's farthest point is about 120
  // pixels from it, within the radius of 130, so the rim stays just short of the darkest colour.
  glossy(s, disc,
         Paint::radial({70, 60}, {130, 130},
                       {{0, lighten(colour, 0.5f)}, {0.6f, colour}, {1, lighten(colour, -0.5f)}}),
         5, 0.45f);
  fill(s, rasterize(star({90, 62}, 30, 13, 5)), Paint::solid(hex(0xFFF6C0)));
  lettering(s, text_mask(title, {90, 124}, {Face::Bold, 28, 160}), gold(110, 140), hex(0x201000),
            2);
  return s;
}

Surface tray() {
  Surface s{420, 60};
  Mask base = rasterize(polygon({{4, 8}, {416, 8}, {380, 54}, {40, 54}}));
  glossy(s, base, Paint::vertical(8, 54, {{0, hex(0xC8CCD8)}, {1, hex(0x5A6070)}}), 4, 0.5f);
  fill(s, rasterize(rounded_rect({0, 2}, {420, 14}, 5)), gold(2, 14));
  return s;
}

// The soft shadow a gem casts on the tray: a dark ellipse fading out to its rim.
Surface gem_shadow() {
  Surface s{64, 20};
  // The gradient has the same centre and radii as the ellipse, so the alpha reaches zero just at
  // the rim. Change both together, or a hard edge shows.
  fill(s, rasterize(ellipse({32, 10}, {31, 9})),
       Paint::radial({32, 10}, {31, 9}, {{0, hex(0x000000, 0.55f)}, {1, hex(0x000000, 0)}}));
  return s;
}

// In the order of art::kGemKinds, since one index picks both the name and the colour. A new kind
// needs an entry in both arrays and a higher loop bound in add_feature_art.
constexpr std::array<unsigned, 5> kGemColours{0xF4C020, 0x3AA0F0, 0x20C060, 0xE01838, 0xE8F4FF};

// A cut stone: a faceted octagon with a table, lit from the top left.
Surface gem(int kind) {
  Surface s{64, 64};
  const Color c = hex(kGemColours[size_t(kind)]);
  std::vector<Vec2> rim;
  for (int i = 0; i < 8; ++i) {
    // The eighth of pi turns the octagon by half a step, so flat sides face up, down, left and
    // right. The first corner is at about (57.9, 42.7).
    const float a = kPi / 8 + i * kPi / 4;
    rim.push_back({32 + 28 * std::cos(a), 32 + 28 * std::sin(a)});
  }
  Mask stone = rasterize(polygon(rim));
  // The glow also falls inside the stone, so it goes first and the body is painted over it.
  glow(s, stone, 5, {c.r, c.g, c.b, 0.5f});
  fill(s, stone,
       Paint::radial({24, 22}, {44, 44},
                     {{0, lighten(c, 0.6f)}, {0.5f, c}, {1, lighten(c, -0.55f)}}));
  std::vector<Vec2> table;
  for (int i = 0; i < 8; ++i) {
    const float a = kPi / 8 + i * kPi / 4;
    // Same angles as the rim at half the radius, so corner i of both lies on one line from the
    // centre. The facet edges below join equal indices and rely on this.
    table.push_back({32 + 14 * std::cos(a), 32 + 14 * std::sin(a)});
  }
  fill(s, rasterize(polygon(table)), Paint::solid(lighten(c, 0.35f)), Blend::Over, 0.8f);
  for (size_t i = 0; i < 8; ++i)
    fill(s, rasterize(stroke({rim[i], table[i]}, 0.8f)), Paint::solid(lighten(c, 0.6f)),
         Blend::Over, 0.6f);
  shine(s, stone, 0.6f);
  return s;
}

Surface tablet(bool on) {
  Surface s{150, 84};
  Mask face = rasterize(rounded_rect({4, 4}, {146, 80}, 12));
  drop_shadow(s, face, {0, 3}, 4, {0, 0, 0, 0.5f});
  if (on) {
    glossy(s, face,
           Paint::vertical(4, 80, {{0, hex(0xFF5A6A)}, {0.5f, hex(0xC0102A)}, {1, hex(0x600010)}}),
           4, 0.5f);
  } else {
    glossy(s, face, Paint::vertical(4, 80, {{0, hex(0x707078)}, {1, hex(0x303038)}}), 4, 0.2f);
    fill(s, rasterize(stroke({{30, 20}, {120, 64}}, 5)), Paint::solid(hex(0x202024)));
    fill(s, rasterize(stroke({{120, 20}, {30, 64}}, 5)), Paint::solid(hex(0x202024)));
  }
  fill(s, rasterize(outline(rounded_rect({4, 4}, {146, 80}, 12), 3)), gold(4, 80));
  return s;
}

Surface cart() {
  Surface s{120, 80};
  Mask bucket = rasterize(polygon({{4, 10}, {116, 10}, {102, 62}, {18, 62}}));
  glossy(s, bucket, Paint::vertical(10, 62, {{0, hex(0x8A8E98)}, {1, hex(0x3A3E48)}}), 4, 0.35f);
  fill(s, rasterize(rounded_rect({0, 6}, {120, 16}, 4)), gold(6, 16));
  for (float x : {34.f, 86.f}) {
    Mask wheel = rasterize(circle({x, 66}, 12));
    glossy(s, wheel, Paint::solid(hex(0x202228)), 3, 0.4f);
    fill(s, rasterize(circle({x, 66}, 4)), gold(62, 70));
  }
  return s;
}

Surface rail() {
  Surface s{64, 16};
  fill(s, rasterize(rounded_rect({0, 2}, {64, 8}, 2)), Paint::solid(hex(0xB8BCC8)));
  // The sleepers start 32 pixels apart, half the sprite's width, so copies laid end to end keep an
  // even spacing.
  for (float x : {8.f, 40.f})
    fill(s, rasterize(rounded_rect({x, 8}, {x + 14, 15}, 1)), wood(8, 15));
  return s;
}

Surface timer_bar(bool full) {
  Surface s{400, 28};
  Mask bar = rasterize(rounded_rect({2, 2}, {398, 26}, 10));
  if (full) {
    // The colours are fixed to the sprite's x: red at the left, yellow at 200, green at the right.
    // Both versions use the same bar shape, so they line up when laid over each other.
    glossy(s, bar,
           Paint::linear({0, 0}, {400, 0},
                         {{0, hex(0xE01020)}, {0.5f, hex(0xF0C020)}, {1, hex(0x20C040)}}),
           3, 0.5f);
  } else {
    fill(s, bar, Paint::solid(hex(0x101018, 0.8f)));
    fill(s, rasterize(outline(rounded_rect({2, 2}, {398, 26}, 10), 2)), gold(2, 26));
  }
  return s;
}

Surface spark() {
  Surface s{32, 32};
  Mask core = rasterize(star({16, 16}, 15, 4, 4));
  glow(s, core, 4, {1, 0.9f, 0.5f, 0.8f});
  fill(s, core, Paint::radial({16, 16}, {15, 15}, {{0, hex(0xFFFFFF)}, {1, hex(0xFFD040)}}));
  return s;
}

}  // namespace

void add_feature_art(AtlasBuilder& a) {
  a.add("BoxBody", box_body());
  a.add("BoxLid", box_lid());
  a.add("BoxLatch", latch());
  a.add("BoxKey", key());
  a.add("Pickawin", feature_picture("PICK A WIN", hex(0x2060D0)));
  a.add("JewelTrain", feature_picture("JEWEL TRAIN", hex(0x20A050)));
  a.add("Knockouts", feature_picture("KNOCKOUTS", hex(0xC02030)));
  a.add("Tray", tray());
  // Kind 2, for example, becomes "Gem_Emerald" in colour 0x20C060.
  for (int kind = 0; kind < 5; ++kind)
    a.add("Gem_" + std::string(art::kGemKinds[size_t(kind)]), gem(kind));
  a.add("GemShadow", gem_shadow());
  a.add("TabletOn", tablet(true));
  a.add("TabletOff", tablet(false));
  a.add("Cart", cart());
  a.add("Rail", rail());
  a.add("TimerBack", timer_bar(false));
  a.add("TimerFill", timer_bar(true));
  a.add("Spark", spark());
}

}  // namespace bv::game

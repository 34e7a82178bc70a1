/*
 * Paints a wheel face from back to front: a rim, sixteen wedges with their labels, the dividing
 * lines, a shine over the disc, and the hub with its star. Wedges, labels and dividers all get
 * their points from at_angle, so they share one sense of rotation. pot_at decides whether a
 * segment takes a pot's colour and name or a number of free games. add_wheel_face is the way in
 * and hands the finished surface to the atlas builder.
 */
#include "src/assets/wheel_art.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "src/assets/cabinet_layout.h"
#include "src/assets/effects.h"
#include "src/assets/shapes.h"
#include "src/assets/text.h"

namespace bv::game {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSegments = 16;
// Free games per segment for 3, 4 and 5 symbols; 0 marks a pot segment.
constexpr int kFreeGames[3][kSegments] = {
    {20, 0, 15, 10, 5, 0, 60, 55, 50, 0, 45, 40, 35, 0, 30, 25},
    {35, 0, 30, 25, 20, 0, 200, 150, 125, 0, 100, 75, 50, 0, 45, 40},
    {100, 0, 70, 60, 50, 0, 400, 300, 275, 0, 250, 225, 200, 0, 150, 125}};
// The wheel's segment of each pot, in pot order.
constexpr int kPotSegments[4] = {5, 1, 13, 9};

// A point at `radius` from the centre, `degrees` anticlockwise from the top.
Vec2 at_angle(Vec2 c, float radius, float degrees) {
  // y grows downwards, so subtracting the cosine goes up. At 90 degrees the point is radius pixels
  // to the left of the centre.
  float a = degrees * kPi / 180;
  return {c.x - radius * std::sin(a), c.y - radius * std::cos(a)};
}

// Null means a free-games segment. The position in kPotSegments also indexes kPotLooks, so both
// must keep the same order: segment 13 is entry 2 in each.
const layout::PotLook* pot_at(int segment) {
  for (size_t pot = 0; pot < std::size(kPotSegments); ++pot)
    if (kPotSegments[pot] == segment) return &layout::kPotLooks[pot];
  return nullptr;
}

Surface wheel_face(int oak_index) {
  int size = 2 * layout::kWheelRadius;
  Surface s{size, size};
  Vec2 c{size / 2.f, size / 2.f};
  float r = layout::kWheelRadius - 4.f;
  Mask disc = rasterize(circle(c, r));
  fill(s, rasterize(circle(c, r + 4)), Paint::solid(hex(0xB07A10)));
  for (int seg = 0; seg < kSegments; ++seg) {
    float mid = 22.5f * seg;
    std::vector<Vec2> pts{c};
    // Nine points trace the arc 2 pixels beyond the disc, and the intersection trims them to a
    // true circle. Segment 4 spans 78.75 to 101.25 degrees.
    for (int k = 0; k <= 8; ++k) pts.push_back(at_angle(c, r + 2, mid - 11.25f + 22.5f * k / 8));
    Mask wedge = intersected(rasterize(polygon(pts)), disc);
    const layout::PotLook* pot = pot_at(seg);
    // The pots all sit on odd segments, so they replace yellow wedges and the red ones stay.
    Color colour = pot ? hex(pot->colour) : (seg % 2 ? hex(0xFFD21A) : hex(0xE0102A));
    fill(s, wedge,
         Paint::radial(c, {r, r},
                       {{0, lighten(colour, -0.4f)}, {0.7f, colour}, {1, lighten(colour, 0.3f)}}));
    std::string label = pot ? pot->name : std::to_string(kFreeGames[oak_index][seg]);
    Vec2 where = at_angle(c, r * 0.66f, mid);
    Mask text = text_mask(label, where, {Face::Bold, pot ? 22.f : 40.f, pot ? 120.f : 80.f});
    Mask turned = rotated(text, where, -mid + 90);  // reading outwards along the radius
    Color ink = (!pot && seg % 2) ? hex(0x5A0010) : hex(0xFFFFFF);
    // The halo contrasts with the ink: white gets a dark one, while the dark red, about 0.35 in
    // its red channel, gets a light one.
    fill(s, grown(turned, 2),
         Paint::solid(ink.r > 0.5f ? hex(0x000000, 0.6f) : hex(0xFFFFFF, 0.5f)));
    fill(s, turned, Paint::solid(ink));
    if (!pot) {
      Vec2 foot = at_angle(c, r * 0.36f, mid);
      Mask free = rotated(text_mask("FREE", foot, {Face::Condensed, 16, 60}), foot, -mid + 90);
      fill(s, free, Paint::solid(ink));
    }
  }
  // Drawn after all the wedges so that no neighbour paints over a line. The lines start at radius
  // 40, under the hub's 42, which hides their inner ends.
  for (int seg = 0; seg < kSegments; ++seg) {
    Mask line = rasterize(
        stroke({at_angle(c, 40, 22.5f * seg + 11.25f), at_angle(c, r, 22.5f * seg + 11.25f)}, 2));
    fill(s, line, Paint::solid(hex(0xFFF0A0)));
  }
  shine(s, disc, 0.25f);
  Mask hub = rasterize(circle(c, 42));
  drop_shadow(s, hub, {0, 3}, 5, {0, 0, 0, 0.6f});
  glossy(s, hub,
         Paint::radial({c.x - 12, c.y - 14}, {60, 60},
                       {{0, hex(0xFFFFE0)}, {0.5f, hex(0xF2B418)}, {1, hex(0x8A5A00)}}),
         3, 0.4f);
  fill(s, rasterize(star(c, 26, 11, 5)), Paint::solid(hex(0xE0102A)));
  return s;
}

}  // namespace

// The count less 3 picks the row of kFreeGames, so a count outside 3 to 5 would read past the
// table.
void add_wheel_face(AtlasBuilder& a, int symbols) {
  a.add("Wheel_" + std::to_string(symbols) + "oak", wheel_face(symbols - 3));
}

}  // namespace bv::game

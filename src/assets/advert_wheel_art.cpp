/*
 * Draws the face of the free-credit wheel and adds it to the atlas as one sprite. The layers go
 * from back to front: rim plate, eight coloured areas with their lettering, dividing lines, shine
 * and hub. Angles and prizes come from the two tables in the header, so the picture agrees with
 * the game only while those tables match its stops; area 6, centred at 322, is under the pointer
 * at wheel angle 38.
 */
#include "src/assets/advert_wheel_art.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "src/assets/effects.h"
#include "src/assets/shapes.h"
#include "src/assets/text.h"

namespace bv::game {
namespace {

// Half of 360 / 8 degrees.
constexpr float kHalfArea = 22.5f;

// A point at `radius` from `c`, `degrees` anticlockwise from the top.
Vec2 towards(Vec2 c, float radius, float degrees) {
  // y grows downwards, so 0 degrees gives the point above `c` and 90 the point to its left.
  const float a = degrees * std::numbers::pi_v<float> / 180;
  return {c.x - radius * std::sin(a), c.y - radius * std::cos(a)};
}

void area(Surface& s, const Mask& disc, Vec2 c, float r, int index) {
  const float mid = kAdvertAreaCentre[size_t(index)];
  const int credits = kAdvertAreaCredits[size_t(index)];
  std::vector<Vec2> pts{c};
  // Eleven points 4.5 degrees apart span the 45 degrees. They lie 2 pixels outside the disc so
  // that the straight edges between them stay beyond it, and the intersection leaves a round rim.
  for (int k = 0; k <= 10; ++k) pts.push_back(towards(c, r + 2, mid - kHalfArea + 4.5f * k));
  const Mask wedge = intersected(rasterize(polygon(pts)), disc);
  const Color colour = credits ? hex(0x1E9C3A) : hex(0x2050D0);
  fill(s, wedge,
       Paint::radial(c, {r, r},
                     {{0, lighten(colour, -0.4f)}, {0.7f, colour}, {1, lighten(colour, 0.35f)}}));
  const std::string label = credits ? std::to_string(credits) : "ADVERT";
  const Vec2 where = towards(c, r * 0.7f, mid);
  const Mask text =
      rotated(text_mask(label, where, {Face::Bold, credits ? 44.f : 28.f, credits ? 90.f : 88.f}),
              where, -mid + 90);  // reading outwards along the radius
  // The thickened copy goes first, so that it shows as a dark edge round the lettering.
  fill(s, grown(text, 2), Paint::solid(hex(0x000000, 0.6f)));
  fill(s, text, Paint::solid(credits ? hex(0xFFE040) : hex(0xFFFFFF)));
  const Vec2 foot = towards(c, r * 0.3f, mid);
  const Mask caption = rotated(
      text_mask(credits ? "CREDITS" : "WATCH", foot, {Face::Condensed, 17, 56}), foot, -mid + 90);
  fill(s, caption, Paint::solid(hex(0xFFFFFF)));
}

}  // namespace

void add_advert_wheel_face(AtlasBuilder& atlas) {
  const int size = 2 * kAdvertWheelRadius;
  Surface s{size, size};
  const Vec2 c{size / 2.f, size / 2.f};
  const float r = kAdvertWheelRadius - 6.f;
  const Mask disc = rasterize(circle(c, r));
  fill(s, rasterize(circle(c, r + 6)), Paint::solid(hex(0xC8C8D8)));
  for (int index = 0; index < int(kAdvertAreaCredits.size()); ++index) area(s, disc, c, r, index);
  for (float edge : kAdvertAreaCentre) {
    // One line at the anticlockwise edge of each area. It starts at radius 36, so the hub of
    // radius 38, drawn later, covers its inner end.
    const Mask line =
        rasterize(stroke({towards(c, 36, edge + kHalfArea), towards(c, r, edge + kHalfArea)}, 2));
    fill(s, line, Paint::solid(hex(0xF0F0FF)));
  }
  shine(s, disc, 0.25f);
  const Mask hub = rasterize(circle(c, 38));
  drop_shadow(s, hub, {0, 3}, 5, {0, 0, 0, 0.6f});
  glossy(s, hub,
         Paint::radial({c.x - 10, c.y - 12}, {55, 55},
                       {{0, hex(0xFFFFFF)}, {0.5f, hex(0xB0B8D0)}, {1, hex(0x505870)}}),
         3, 0.4f);
  atlas.add("AdvertWheel", std::move(s));
}

}  // namespace bv::game

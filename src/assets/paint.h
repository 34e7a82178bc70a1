#pragma once
// What a mask is filled with: a flat colour or a linear or radial gradient of colour stops.
#include <vector>

#include "src/assets/mask.h"
#include "src/assets/surface.h"

namespace bv::game {

struct Stop {
  float t;
  Color color;
};

class Paint {
 public:
  static Paint solid(Color c);
  // From `from` (t = 0) to `to` (t = 1).
  static Paint linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
  // t = 0 at `center`, 1 at `radius` (radii differ for an elliptical gradient).
  static Paint radial(Vec2 center, Vec2 radius, std::vector<Stop> stops);
  // Top to bottom across [top, bottom]: the most common gradient of the art.
  static Paint vertical(float top, float bottom, std::vector<Stop> stops);

  Color at(Vec2 p) const;
  // True when the colour does not change along a row (flat or top-to-bottom paints).
  bool constant_along_rows() const;

 private:
  enum class Kind { Solid, Linear, Radial };
  Kind kind_ = Kind::Solid;
  Vec2 a_, b_;
  std::vector<Stop> stops_;
};

enum class Blend { Over, Add };

// Paints `paint` through `mask` onto `surface`, `opacity` scaling the coverage.
void fill(Surface& surface, const Mask& mask, const Paint& paint, Blend blend = Blend::Over,
          float opacity = 1.f);

}  // namespace bv::game

#pragma once
// The level map's parchment: the front with its title and the winding road through the stops,
// the plain back, and the pins that stand on it. Drawn as surfaces; the scene makes images of
// them (the scroll's faces are textures of their own, not atlas sprites).
#include <string>
#include <vector>

#include "src/assets/surface.h"

namespace bv::game {

// One stop of the road: where it lies (0..1 across the sheet, y from the top), the number in
// its disc and the caption under it.
struct MapStop {
  Vec2 at;
  std::string number;
  std::string caption;
};

inline constexpr int kMapArtWidth = 1000, kMapArtHeight = 750;

Surface draw_map_front(const std::string& title, const std::vector<MapStop>& stops);
Surface draw_map_back();
// A round-headed pin whose point is at the bottom centre.
Surface draw_map_pin(bool green);

}  // namespace bv::game

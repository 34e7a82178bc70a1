#pragma once
// The shop's free-credit wheel face ("AdvertWheel" in the wheel atlas): eight areas, four of
// credits and four of adverts, area r centred kAdvertAreaCentre[r] degrees anticlockwise from
// the top, so the wheel turned anticlockwise by the game's wheel angle brings area r under the
// pointer while the angle lies in that area's range.
#include <array>

#include "src/assets/atlas_builder.h"

namespace bv::game {

inline constexpr int kAdvertWheelRadius = 230;
// Per area: the credits it pays, 0 for an advert.
inline constexpr std::array<int, 8> kAdvertAreaCredits = {100, 0, 140, 0, 200, 0, 400, 0};
// 360 less the middle of each area's range of wheel angles.
inline constexpr std::array<float, 8> kAdvertAreaCentre = {51.5f,  97,  141.5f, 187,
                                                           231.5f, 277, 322,    7};

void add_advert_wheel_face(AtlasBuilder& atlas);

}  // namespace bv::game

#pragma once
// The jewel train's track in its own units (the scene scales the track object into layout
// units): a rise, a dip and a long run down to the right, about 14 units long. With the carts'
// speed its length decides when a cart runs off the end, so the exact report reads it here too.
#include <vector>

#include "engine/core/math.h"

namespace bv::game {

inline const std::vector<Vec3> kJewelTrainTrack{
    {-6.2f, 1.4f, 0}, {-4.4f, 2.2f, 0}, {-2.6f, 1.2f, 0}, {-0.8f, 0.2f, 0},
    {1.0f, 0.7f, 0},  {2.8f, -0.3f, 0}, {4.6f, -1.3f, 0}, {6.4f, -1.6f, 0}};

}  // namespace bv::game

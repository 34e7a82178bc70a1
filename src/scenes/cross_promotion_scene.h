#pragma once
// "AdvertScene": five tiles "Advert1" … "Advert5" for the maker's other games, the contact
// button and the way back, driven by the AdvertScene controller.
#include "src/core/scene_names.h"

namespace bv::game {

void build_cross_promotion_scene();

}  // namespace bv::game

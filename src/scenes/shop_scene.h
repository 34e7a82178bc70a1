#pragma once
// "ShopScene", where a player gets credit back: the credit, the free-credit wheel (AdvertGame:
// the "AdvertWheel" face with its segment lights "Spotlight0" … 15, the bulbs "Sphere.1" … 25
// with their glows "bulb1", the pointer and the spin button, on a panel that slides in), the
// free-credit button or the more-tomorrow sign, the watch-an-advert button and the way back.
#include "src/core/scene_names.h"

namespace bv::game {

void build_shop_scene();

}  // namespace bv::game

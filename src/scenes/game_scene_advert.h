#pragma once
// The game scene's small advert button "AdvertButton" (for the cross-promotion scene), on the
// lower glass, driven by the Advert component on "Advert".
#include "engine/core/game_object.h"

namespace bv::game {

void build_advert_button(GameObject& root);

}  // namespace bv::game

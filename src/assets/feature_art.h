#pragma once
// The features' look, in the atlas "Features": the carousel's treasure box (body, lid, latch and
// key apart, so each can move), the three feature pictures ("Pickawin", "JewelTrain",
// "Knockouts"), the pick-a-win tray and gems, the knockout tablets' two faces, the jewel train's
// track, cart and timer bar, and the spark the particle showers use.
#include <array>
#include <string_view>

#include "src/assets/atlas_builder.h"

namespace bv::game {

namespace art {
inline constexpr std::string_view kFeaturesAtlas = "Features";
// By gem kind: citrine, topaz, emerald, ruby, diamond ("Gem_" + name is the sprite).
inline constexpr std::array<std::string_view, 5> kGemKinds{"Citrine", "Topaz", "Emerald", "Ruby",
                                                           "Diamond"};
}  // namespace art

void add_feature_art(AtlasBuilder& atlas);

}  // namespace bv::game

#pragma once
// The features in the game scene: the carousel of three treasure boxes with the FeatureSelect
// over the reel window, and the feature resources made on demand by name: "PickawinPreFab",
// "KnockoutsPreFab", "JewelTrainPreFab", the tray gems "Gem_Citrine" … "Gem_Diamond" and the
// cart gems "Gem2_Citrine" … "Gem2_Diamond".
#include "engine/core/game_object.h"

namespace bv::game {

void build_feature_select(GameObject& root);
void register_feature_prefabs();

}  // namespace bv::game

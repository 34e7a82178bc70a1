#pragma once
// The game scene's dialogs and celebrations: the alert box (the Alert object and the "AlertGUI"
// prefab it opens), the rate prompt, and the four pot-win celebrations "PotWin0" … 3.
#include "engine/core/game_object.h"

namespace bv::game {

void build_game_scene_dialogs(GameObject& root);

}  // namespace bv::game

#pragma once
// The start-up scene: the "First" object that starts the game (and lives on), over a plain
// loading picture until the game scene has loaded.
#include "src/core/scene_names.h"

namespace bv::game {

void build_start_scene();

}  // namespace bv::game

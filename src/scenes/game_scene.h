#pragma once
// "GameScene", the machine, built by code on the 1024 × 768 layout (origin at the centre, y up)
// under a root scaled to the screen: the reel window (0Pos0 … 5Pos3 with their highlight
// emitters), the line marks and boxes, the meters, the thirty buttons on their dashboards, the
// hold lamps and markers, the sixth reel's aperture, the GC win panel and the dialogs, with
// the cabinet's and the base game's components attached and their scene references set.
#include "engine/core/statics.h"
#include "src/core/scene_names.h"

namespace bv::game {

struct GameSceneSettings {
  // The developer test placement of the reels (the console's --frig).
  static inline bool InFrig = false;
  static inline const StaticReset registered_reset{[] { InFrig = false; }};
};

void build_game_scene();

}  // namespace bv::game

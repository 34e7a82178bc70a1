#pragma once
// "HighScoresScene": the local and global tables of ten rows a page, the buttons that switch
// tables, page on and go back to the machine, and the on-screen keyboard that slides up when a
// pending score wants a name. Scores go to the platform's leaderboard, or to the game server of
// GameSettings::server_url when the leaderboard cannot sign in.
#include "src/core/scene_names.h"

namespace bv::game {

void build_high_scores_scene();

}  // namespace bv::game

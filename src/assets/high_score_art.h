#pragma once
// The high-score scene's art: the row backgrounds ("ScoreBox", "HighlightHighest",
// "HighlightPleaseWait"), the keyboard's keys and the globe shown over the global table.
#include "src/assets/atlas_builder.h"

namespace bv::game {

void add_high_score_art(AtlasBuilder& atlas);

}  // namespace bv::game

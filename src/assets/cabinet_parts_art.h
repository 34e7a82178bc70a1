#pragma once
// The smaller pieces of the cabinet art: reel backgrounds and shading, line marks, the line
// box, meter backgrounds, the banner scroll, the GC win panel, bulbs, the held marker, the
// options panel and knob.
#include "engine/core/math.h"
#include "src/assets/atlas_builder.h"

namespace bv::game {

// The colour of line `line`'s badge (1 to 20), which its win stroke is drawn in too.
Color line_colour(int line);

void add_cabinet_parts(AtlasBuilder& atlas);

}  // namespace bv::game

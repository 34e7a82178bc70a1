#pragma once
// The smaller pieces of the cabinet art: reel backgrounds and shading, line marks, the line
// box, meter backgrounds, the banner scroll, the GC win panel, bulbs, the held marker, the
// options panel and knob.
#include "src/assets/atlas_builder.h"

namespace bv::game {

void add_cabinet_parts(AtlasBuilder& atlas);

}  // namespace bv::game

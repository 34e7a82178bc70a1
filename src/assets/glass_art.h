#pragma once
// The two glasses of the cabinet, each 1024 × 768: the lower glass (drawn over the reels, with
// holes for the reel windows; meters and the button console) and the top glass (logo, the top
// game wheel's recess and the four pot displays).
#include "src/assets/surface.h"

namespace bv::game {

Surface draw_lower_glass();
Surface draw_top_glass();

}  // namespace bv::game

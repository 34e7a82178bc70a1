#pragma once
// The two glasses of the cabinet, each 1024 × 768: the lower glass (drawn over the reels, with
// holes for the reel windows; meters and the button console) and the top glass (logo, the top
// game wheel's recess and the four pot displays).
#include "src/assets/surface.h"

namespace bv::game {

Surface draw_lower_glass();
// The cabinet's backdrop beyond the glasses (the dark purple their edges fade to), for the parts
// of a screen that the 4:3 layout does not cover.
inline constexpr int kBackdropSize = 64;
Surface draw_backdrop();
Surface draw_top_glass();

}  // namespace bv::game

#pragma once
// The top game's wheel faces ("Wheel_3oak", "Wheel_4oak", "Wheel_5oak": the free games for
// three, four and five top-game symbols, and the four pots), drawn with segment s centred
// 22.5 × s degrees anticlockwise from the top, so the wheel turned anticlockwise by the game's
// wheel angle brings segment s under the pointer at 360 − 22.5 × s.
#include "src/assets/atlas_builder.h"

namespace bv::game {

// The face for `symbols` (3, 4 or 5) top-game symbols.
void add_wheel_face(AtlasBuilder& atlas, int symbols);

}  // namespace bv::game

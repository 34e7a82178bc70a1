#pragma once
// Pieces the cabinet is built from: chrome frames, dark display windows and caption plates.
#include <string_view>

#include "src/assets/cabinet_layout.h"
#include "src/assets/surface.h"

namespace bv::game {

// A polished metal ring of `width` around the box.
void chrome_frame(Surface& s, Vec2 lo, Vec2 hi, float radius, float width);
// A dark, recessed display window.
void display_window(Surface& s, Vec2 lo, Vec2 hi, float radius);
// Gold-on-dark lettering centred on `center`.
void caption(Surface& s, std::string_view text, Vec2 center, float size, float max_width,
             Color colour);
// A meter: caption on top, the number's window below (see meter_window), at `r` offset by
// `origin` (for sprites drawn apart from the glass).
void meter_frame(Surface& s, layout::Rect r, std::string_view title, Color accent,
                 Vec2 origin = {0, 0});

}  // namespace bv::game

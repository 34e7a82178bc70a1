#pragma once
// The sixteen reel symbols, drawn into one reel cell each; the lit version glows so that the
// winning symbols of a line stand out, the blur strip is what a spinning reel shows.
#include "src/assets/surface.h"

namespace bv::game {

// `image` is the symbol's image number (0 red seven … 15 free).
Surface draw_symbol(int image, bool lit);
// The symbol's blur strip: its picture smeared up and down by about a frame's travel of a reel
// at full speed, as the eye sees a symbol flying past.
Surface blur_strip(const Surface& symbol);

}  // namespace bv::game

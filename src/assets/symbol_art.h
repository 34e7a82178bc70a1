#pragma once
// The sixteen reel symbols, drawn into one reel cell each; the lit version glows so that the
// winning symbols of a line stand out.
#include "src/assets/surface.h"

namespace bv::game {

// `image` is the symbol's image number (0 red seven … 15 free).
Surface draw_symbol(int image, bool lit);

}  // namespace bv::game

#pragma once
// A 5 × 7 pixel font for the captions baked into the plain art (symbol names on the reel
// tiles, button captions): digits, capital letters, '-' and space; other characters are blank.
#include <string_view>

#include "engine/widgets/image.h"

namespace bv::game {

// Draws `text` centred on (cx, cy) with each font pixel `scale` image pixels wide.
void draw_caption(Image& image, std::string_view text, int cx, int cy, int scale, Rgba color);
// The width in image pixels of `text` at `scale`.
int caption_width(std::string_view text, int scale);

}  // namespace bv::game

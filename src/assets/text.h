#pragma once
// Text for the art (symbol letters, captions, card ranks), rendered with FreeType from
// Debian's DejaVu fonts into masks, so it takes outlines, shadows and gradients like any shape.
#include <limits>
#include <string_view>

#include "src/assets/mask.h"

namespace bv::game {

enum class Face { Bold, Condensed, Serif };

struct TextStyle {
  Face face = Face::Bold;
  float size = 24;                                           // em size in pixels
  float max_width = std::numeric_limits<float>::infinity();  // shrinks to fit
  float line_spacing = 1.0f;                                 // times the size, for text with '\n'
};

// The text's ink centred on `center`; lines are split at '\n' and centred on each other.
// An unreadable font gives an empty mask (and one log line).
Mask text_mask(std::string_view text, Vec2 center, const TextStyle& style);

}  // namespace bv::game

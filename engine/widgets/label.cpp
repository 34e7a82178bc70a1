/*
 * Draws text with a line height that follows the object's vertical scale, made positive for
 * mirrored objects.
 */
#include "engine/widgets/label.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace bv {

void Label::draw(Canvas& canvas) const {
  if (text.empty()) return;
  const float height = line_height * std::abs(game_object().world_scale().y);
  canvas.draw_text(text, world_quad(), height, align, draw_color());
}

}  // namespace bv

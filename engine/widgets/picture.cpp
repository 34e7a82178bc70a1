/*
 * Draws the chosen window of an image over the widget's quad, and nothing without an image.
 */
#include "engine/widgets/picture.h"

namespace bv {

void Picture::draw(Canvas& canvas) const {
  if (!image) return;
  SpriteFrame frame{image, rect};
  if (rect.w <= 0 || rect.h <= 0) frame.rect = {0, 0, image->width(), image->height()};
  canvas.draw_sprite(frame, world_quad(), draw_color(), Fill{});
}

}  // namespace bv

/*
 * Recolours a row's three labels and swaps the sprite of its three backgrounds, passing over any
 * whose weak reference gives null.
 */
#include "src/highscores/row_item_view.h"

namespace bv::game {

void RowItemView::SetData(Color col, const std::string& BackgroundSprite) {
  for (const Weak<Label>& label : {PositionLabel, NameLabel, ScoreLabel})
    if (auto* l = label.get()) l->color = col;
  for (const Weak<Sprite>& sprite : {PositionSprite, NameSprite, ScoreSprite})
    if (auto* s = sprite.get()) s->sprite_name = BackgroundSprite;
}

}  // namespace bv::game

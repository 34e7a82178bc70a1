#pragma once
// One row of the high-score table: position, name and score, each on its own background.
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace bv::game {

class RowItemView : public Component {
 public:
  Weak<Label> PositionLabel, NameLabel, ScoreLabel;
  Weak<Sprite> PositionSprite, NameSprite, ScoreSprite;

  // All three labels in `col`, all three backgrounds the sprite `BackgroundSprite`.
  void SetData(Color col, const std::string& BackgroundSprite);
};

}  // namespace bv::game

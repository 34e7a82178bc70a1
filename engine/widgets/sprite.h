#pragma once
// A named sprite of a named atlas (see Atlases), tinted and optionally partly filled. The
// frame is looked up when drawn, so swapping `sprite_name` (a lamp going lit) shows at once. A
// sprite missing from its atlas draws a magenta box and is logged once per name, so missing art
// is plain to see but never fatal; an empty name draws nothing.
#include <string>

#include "engine/widgets/widget.h"

namespace bv {

class Sprite : public Widget {
 public:
  std::string atlas;
  std::string sprite_name;
  Fill fill;

  void draw(Canvas& canvas) const override;
  // Null when the name is empty or not in the atlas.
  const SpriteFrame* frame() const;
};

}  // namespace bv

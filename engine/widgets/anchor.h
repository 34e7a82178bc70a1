#pragma once
// Keeps its object at a side or corner of the layout's viewport (the whole screen unless the
// screen fit keeps the aspect), or its centre, moved by an offset in fractions of the viewport's
// size and one in pixels. In layout units the viewport always spans -512..512 by -384..384,
// whatever the screen's size; the pixel offset is the part that depends on it.
// Runs after the frame's updates, so an offset changed in update() (the sliding glass) shows in
// the same frame.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bv {

class Anchor : public Component {
 public:
  enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };
  Side side = Side::Center;
  Vec2 relative_offset{};  // fractions of the screen's width and height
  Vec2 pixel_offset{};

  static constexpr bool kOnlyShows = true;
  void late_update() override { apply(); }
  // Places the object now; the world z is kept.
  void apply();
  // The anchored point in screen pixels.
  Vec2 target_pixel() const;
};

}  // namespace bv

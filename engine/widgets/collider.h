#pragma once
// The box that takes presses for its object: a button, a slider, or a blocker behind a dialog
// (a collider without a PointerTarget swallows the presses that would reach what lies below).
// The component's enabled flag is the gate: a disabled collider is invisible to the pointer.
#include <compare>

#include "engine/core/component.h"
#include "engine/widgets/canvas.h"

namespace bv {

class Collider final : public Component {
 public:
  Vec2 size{100, 100};  // layout units, scaled and turned like a widget's box
  Vec2 center{};        // offset of the box from the object, in its local units

  Quad world_box() const;
  bool contains(Vec2 world_point) const;
  // Stacking for hit tests: the sorting order and depth of the topmost widget on this object and
  // below it ({0, 0} without any), so the collider sits where its art is drawn.
  struct Stacking {
    int sorting_order = 0, depth = 0;
    friend auto operator<=>(const Stacking&, const Stacking&) = default;
  };
  Stacking stacking() const;
  // Where `world_point` lies across the box: (0, 0) at the bottom-left corner, (1, 1) at the
  // top right, in the box's own turned axes.
  Vec2 fraction(Vec2 world_point) const;
};

}  // namespace bv

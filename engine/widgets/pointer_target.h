#pragma once
// A component that takes the pointer events of its object's Collider from the UI input
// (ui_input.h). Creating one installs the UI input in the current world. Events arrive in the
// input phase at the start of a frame, before any start() or update().
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bv {

class PointerTarget : public Component {
 public:
  PointerTarget();

  // A touch began over the collider (it was the topmost enabled one there).
  virtual void pointer_down(Vec2 /*world*/) {}
  // The touch that began here moved; `delta_pixels` is this frame's movement.
  virtual void pointer_drag(Vec2 /*world*/, Vec2 /*delta_pixels*/) {}
  // That touch ended; `over` when it ended over this collider (still the topmost there). Sent
  // even if the object was hidden or the collider disabled meanwhile, so a press never sticks.
  virtual void pointer_up(bool /*over*/) {}
  // The hover pointer entered or left the collider.
  virtual void pointer_hover(bool /*over*/) {}
};

}  // namespace bv

#pragma once
// Turns the frame's touches (Input::touches) and the hover pointer into pointer events for the
// topmost enabled Collider under them, as a World input hook. A touch belongs to the collider it
// began on until it ends: it drags that one and releases that one.
#include "engine/core/math.h"

namespace bv {

class Collider;

class UiInput {
 public:
  // Adds the input hook to the current world unless it is there already; World::reset drops
  // it, and the next PointerTarget created installs it again.
  static void install();
  // The topmost enabled collider of an active object under a screen pixel (origin bottom
  // left): highest depth first; of equal depths the later in hierarchy order. Null when none.
  static Collider* hit(Vec2 pixel);
  static Collider* hit_world(Vec2 world);
  // What the input hook found under the hover pointer this frame, so components need not hit
  // test again in update(). Null when none, or when the hook is not installed.
  static Collider* hovered();
};

}  // namespace bv

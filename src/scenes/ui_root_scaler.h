#pragma once
// Scales the object it sits on so that the 1024 × 768 layout below it fills the screen,
// stretched sideways off 4:3, every frame (and at once when created, so a scene's first frame
// is laid out). Stands in for the screen-fitting root that the presentation work brings.
#include "engine/core/component.h"

namespace bv::game {

class UIRootScaler : public Component {
 public:
  void awake() override { fit(); }
  void update() override { fit(); }
  void fit();
};

}  // namespace bv::game

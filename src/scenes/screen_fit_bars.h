#pragma once
// ScreenFitBars: with the screen fit keeping the layout's aspect, the parts of the screen beside
// (or above and below) the 4:3 layout show the cabinet's backdrop, drawn over everything else
// there, so nothing of the scene (the other glass, a sliding board) shows outside the layout.
// Sits on a layout root; its bars follow the camera and the screen's size every frame.
#include <array>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/widgets/sprite.h"

namespace bv::game {

class ScreenFitBars : public Component {
 public:
  static constexpr int kDepth = 1000;

  void awake() override;
  static constexpr bool kOnlyShows = true;
  void late_update() override { place(); }
  // The bars for the current screen, camera and fit (none while the layout fills the screen).
  void place();

 private:
  std::array<Weak<Sprite>, 2> bars_;  // left and right, or bottom and top
};

}  // namespace bv::game

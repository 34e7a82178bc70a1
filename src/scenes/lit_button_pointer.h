#pragma once
// LitButtonPointer: the mouse pointer turns into a hand over a panel button whose lamp is lit
// or flashing, the buttons that do something now, and back to the arrow elsewhere.
#include "engine/core/component.h"

namespace bv::game {

class LitButtonPointer : public Component {
 public:
  // The panel button under the hover pointer has its lamp on.
  static bool OverLitButton();

  static constexpr bool kOnlyShows = true;
  void update() override;
  void on_destroy() override;

 private:
  bool hand_ = false;
};

}  // namespace bv::game

#pragma once
// TopGame (interim): the top-game wheel's face towards the base game while the wheel itself is
// waiting for its own piece of work. Until then no top game ever starts: GotFeature always
// answers "no top game", so the flow runs straight on to the feature check.
namespace bv::game {

class TopGame {
 public:
  // True: no top game was triggered (the flow goes on in the same frame).
  static bool GotFeature() { return true; }
};

}  // namespace bv::game

#pragma once
// Static game state that must be reset so one test process can build many fresh worlds. The
// game registers its resets once; reset_all() runs them after the world has been emptied.
#include <functional>

namespace bv {

class StaticState {
 public:
  static void on_reset(std::function<void()> fn);
  static void reset_all();
};

// Registers a reset as the program starts. Declared inside the class whose statics it resets,
// `static inline const StaticReset registered_reset{&reset};`, it is part of every program
// that includes the class, so no hand list can miss it.
struct StaticReset {
  explicit StaticReset(void (*fn)()) { StaticState::on_reset(fn); }
};

}  // namespace bv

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

}  // namespace bv

#pragma once
// A key going down or up in the window, named as SDL names keys ("Space", "Return", "A",
// "Left", "F1"), so code outside engine/sdl can map keys without including SDL.
#include <functional>
#include <string>

namespace bv {

struct KeyEvent {
  std::string name;
  bool down = true;
  bool repeat = false;  // the key is held and the system repeats it
};

using KeyHandler = std::function<void(const KeyEvent&)>;

}  // namespace bv

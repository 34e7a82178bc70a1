#pragma once
// Keys of the window bound to buttons by name: the key going down presses the button and
// going up releases it, through the button's own press path (as the console's press and
// release do). Held-key repeats are ignored; unbound keys do nothing.
#include <map>
#include <string>

#include "engine/sdl/key_event.h"

namespace bv::app {

class KeyBindings {
 public:
  // `key` as the window names it ("Space", "Return", "Left", "A").
  void bind(std::string key, std::string button);
  void handle(const KeyEvent& key) const;

 private:
  std::map<std::string, std::string> buttons_;
};

}  // namespace bv::app

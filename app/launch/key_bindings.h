#pragma once
// Keys of the window bound to buttons by name: the key going down presses the button and
// going up releases it, through the button's own press path (as the console's press and
// release do); or bound to an action of the window's own, run as the key goes down. A key may
// have several bindings, each with an optional condition: the first whose condition holds and
// whose button is there when the key goes down takes it, and the same button is released when
// it comes up. Held-key repeats are ignored; unbound keys do nothing.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/sdl/key_event.h"

namespace bv::app {

class KeyBindings {
 public:
  using Condition = std::function<bool()>;
  using Action = std::function<void()>;

  // `key` as the window names it ("Space", "Return", "Left", "A"). Bindings are tried in the
  // order they were made.
  void bind(std::string key, std::string button, Condition when = {});
  void bind_action(std::string key, Action action, Condition when = {});
  void handle(const KeyEvent& key);

 private:
  struct Binding {
    std::string button;
    Action action;  // instead of a button
    Condition when;
  };
  std::map<std::string, std::vector<Binding>> bindings_;
  std::map<std::string, std::string> held_;  // key → the button its going down pressed
};

}  // namespace bv::app

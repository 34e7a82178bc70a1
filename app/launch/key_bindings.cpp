#include "app/launch/key_bindings.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/widgets/button.h"

namespace bv::app {

void KeyBindings::bind(std::string key, std::string button) {
  buttons_[std::move(key)] = std::move(button);
}

void KeyBindings::handle(const KeyEvent& key) const {
  if (key.repeat) return;
  const auto it = buttons_.find(key.name);
  if (it == buttons_.end()) return;
  GameObject* object = World::find(it->second);
  Button* button = object ? object->get_component<Button>() : nullptr;
  if (!button) return;
  if (key.down) {
    button->press();
  } else if (button->pressed()) {
    button->release();
  }
}

}  // namespace bv::app

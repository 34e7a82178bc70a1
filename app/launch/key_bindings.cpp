/*
 * Turns key events into button presses and releases, or runs an action. handle() walks a key's
 * bindings in order and notes the button it pressed in held_, so the release goes to that button
 * even if conditions have changed since.
 */
#include "app/launch/key_bindings.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/widgets/ui_button.h"

namespace bv::app {
namespace {

UIButton* button_named(const std::string& name) {
  GameObject* object = World::find(name);
  return object ? object->get_component<UIButton>() : nullptr;
}

}  // namespace

void KeyBindings::bind(std::string key, std::string button, Condition when) {
  bindings_[std::move(key)].push_back({std::move(button), {}, std::move(when)});
}

void KeyBindings::bind_action(std::string key, Action action, Condition when) {
  bindings_[std::move(key)].push_back({{}, std::move(action), std::move(when)});
}

void KeyBindings::handle(const KeyEvent& key) {
  if (key.repeat) return;
  if (!key.down) {
    const auto held = held_.find(key.name);
    if (held == held_.end()) return;
    UIButton* button = button_named(held->second);
    held_.erase(held);
    // The name is looked up afresh, so a button that has gone since the press gives null here, and
    // one no longer pressed is left alone.
    if (button && button->pressed()) button->release();
    return;
  }
  const auto it = bindings_.find(key.name);
  if (it == bindings_.end()) return;
  for (const Binding& binding : it->second) {
    if (binding.when && !binding.when()) continue;
    if (binding.action) {
      binding.action();
      return;
    }
    // A missing button does not use up the key; the next binding gets its turn.
    if (UIButton* button = button_named(binding.button)) {
      button->press();
      held_[key.name] = binding.button;
      return;
    }
  }
}

}  // namespace bv::app

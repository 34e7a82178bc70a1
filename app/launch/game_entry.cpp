#include "app/launch/game_entry.h"

#include "app/demo/demo_scene.h"
#include "engine/core/world.h"

namespace bv::app {

std::vector<config::Spec> game_setting_specs() {
  return {};
}

void register_scenes(const config::Settings& /*settings*/) {
  demo::register_scene();
  World::load_scene(demo::kSceneName);
}

void add_console_commands(Console& console) {
  console.add_state("presses", []() -> nlohmann::json {
    auto* counter = World::find_component<demo::PressCounter>();
    return counter ? nlohmann::json(counter->presses) : nlohmann::json();
  });
}

void bind_keys(KeyBindings& keys) {
  keys.bind("Space", demo::kButtonName);
}

}  // namespace bv::app

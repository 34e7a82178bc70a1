/*
 * Chooses between the demo and the game by returning three function pointers, so a front end can
 * register scenes, commands and keys without knowing which it runs.
 */
#include "app/launch/content.h"

#include "app/demo/demo_scene.h"
#include "app/launch/game_entry.h"
#include "engine/core/world.h"

namespace bv::app {
namespace {

void register_demo(const config::Settings& /*settings*/) {
  demo::register_scene();
  World::load_scene(demo::kSceneName);
}

void add_demo_commands(Console& console) {
  console.add_state("presses", []() -> nlohmann::json {
    auto* counter = World::find_component<demo::PressCounter>();
    // Gives JSON null when no counter exists, which differs from a count of 0.
    return counter ? nlohmann::json(counter->presses) : nlohmann::json();
  });
}

void bind_demo_keys(KeyBindings& keys) {
  keys.bind("Space", demo::kButtonName);
}

}  // namespace

Content content(const Options& options) {
  if (options.demo) return {register_demo, add_demo_commands, bind_demo_keys};
  return {register_scenes, add_console_commands, bind_keys};
}

}  // namespace bv::app

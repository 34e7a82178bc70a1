#pragma once
// What a run shows: the game (game_entry.h) or, with --demo, the engine demo scene. Both front
// ends start it the same way.
#include "app/launch/key_bindings.h"
#include "app/launch/options.h"
#include "engine/config/settings.h"
#include "engine/console/console.h"

namespace bv::app {

struct Content {
  void (*register_scenes)(const config::Settings& settings);
  void (*add_console_commands)(Console& console);
  void (*bind_keys)(KeyBindings& keys);
};

Content content(const Options& options);

}  // namespace bv::app

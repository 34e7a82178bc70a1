#pragma once
// The one place where the game plugs into the executables: its settings, its scenes, its
// console commands and its keys (--demo runs the engine demo instead, content.h).
#include <vector>

#include "app/launch/key_bindings.h"
#include "engine/config/settings.h"
#include "engine/console/console.h"
#include "src/scenes/help_pages.h"

namespace bv::app {

// The game's configuration keys (server addresses, secrets...), after the engine's.
std::vector<config::Spec> game_setting_specs();
// Registers every scene and prefab and asks for the start-up scene (it loads at the end of
// the first frame). The same for the window and the headless console.
void register_scenes(const config::Settings& settings);
// The game's console commands and `state` fields.
void add_console_commands(Console& console);
// The window's keys.
void bind_keys(KeyBindings& keys);
// The keys and what each does, one line per binding: the help scene's keys page and the manual.
game::KeyHelp key_help();

}  // namespace bv::app

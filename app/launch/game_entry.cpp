#include "app/launch/game_entry.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "src/basegame/console_state.h"
#include "src/persist/secured_player_prefs.h"
#include "src/scenes/register.h"
#include "src/scenes/start_scene.h"

namespace bv::app {

std::vector<config::Spec> game_setting_specs() {
  return {};
}

void register_scenes(const config::Settings& /*settings*/) {
  persist::SecuredPlayerPrefs::Configure(Platform::get().private_dir(),
                                         Platform::get().device_id());
  game::register_game_scenes();
  World::load_scene(game::kStartSceneName);
}

void add_console_commands(Console& console) { game::register_game_console(console); }

void bind_keys(KeyBindings& /*keys*/) {}

}  // namespace bv::app

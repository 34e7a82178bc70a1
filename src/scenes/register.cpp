#include "src/scenes/register.h"

#include "engine/core/world.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/help_scene.h"
#include "src/scenes/start_scene.h"

namespace bv::game {

void register_game_scenes(KeyHelp keys) {
  World::register_scene(kStartSceneName, build_start_scene);
  World::register_scene(kGameSceneName, build_game_scene);
  World::register_scene(kHelpSceneName, [keys = std::move(keys)] { build_help_scene(keys); });
}

}  // namespace bv::game

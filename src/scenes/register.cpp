/*
 * Ties each scene name to the function that builds it, so the world can build a scene whenever its
 * name is loaded, and registers the advert prefabs alongside.
 */
#include "src/scenes/register.h"

#include "engine/core/world.h"
#include "src/scenes/advert_prefabs.h"
#include "src/scenes/cross_promotion_scene.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/help_scene.h"
#include "src/scenes/high_scores_scene.h"
#include "src/scenes/shop_scene.h"
#include "src/scenes/start_scene.h"

namespace bv::game {

void register_game_scenes(KeyHelp keys) {
  World::register_scene(kStartSceneName, build_start_scene);
  World::register_scene(kGameSceneName, build_game_scene);
  // The closure owns the keys and passes them unchanged, so the scene can be built repeatedly.
  World::register_scene(kHelpSceneName, [keys = std::move(keys)] { build_help_scene(keys); });
  World::register_scene(kHighScoresSceneName, build_high_scores_scene);
  World::register_scene(kShopSceneName, build_shop_scene);
  World::register_scene(kAdvertSceneName, build_cross_promotion_scene);
  register_advert_prefabs();
}

}  // namespace bv::game

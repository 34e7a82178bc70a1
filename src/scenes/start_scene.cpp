/*
 * Builds the loading screen, and on the first visit also the objects that run the game's start-up.
 */
#include "src/scenes/start_scene.h"

#include "src/adverts/adverts.h"
#include "src/adverts/daily_free_credit.h"
#include "src/core/first.h"
#include "src/scenes/my_ui_root.h"
#include "src/scenes/rate_this.h"
#include "src/scenes/scene_art.h"
#include "src/scenes/scene_kit.h"

namespace bv::game {

void build_start_scene() {
  // The white sprite is all that the loading panel needs, so the screen does not wait for the
  // game's art to be drawn.
  SceneArt::RegisterPlain();
  // Coming back to this scene while First exists neither counts another run nor makes a second set
  // of start-up objects.
  if (!First::instance) {
    RateThis::BumpRunCount();  // a counted run is a launch
    auto& start_up = kit::node("First", nullptr);
    start_up.add_component<First>();
    start_up.add_component<FreeCreditStart>();
    kit::node("Adverts", nullptr).add_component<Adverts>();
  }
  auto& root = kit::node("UIRoot", nullptr);
  root.add_component<MyUIRoot>();
  kit::panel(kit::node("Loading", &root), {1024, 768}, 0, {0.16f, 0.1f, 0.28f, 1});
  kit::label(kit::node("LoadingTitle", &root, {0, 40, 0}), "BRIGHTVAULT", {800, 90}, 80, 1,
             {1, 0.8f, 0.2f, 1});
  kit::label(kit::node("LoadingText", &root, {0, -60, 0}), "Loading...", {600, 50}, 36, 1);
}

}  // namespace bv::game

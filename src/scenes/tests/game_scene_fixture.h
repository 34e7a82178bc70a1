#pragma once
// A fresh world for the game scenes: the game's statics reset, the settings and the keyed
// secured store on a temporary folder, and the scenes registered but none loaded yet.
#include "engine/core/game_object.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "engine/testing/testing.h"
#include "engine/widgets/screen.h"
#include "src/core/developer_switches.h"
#include "src/core/first.h"
#include "src/core/game_settings.h"
#include "src/core/gen.h"
#include "src/persist/secured_player_prefs.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/register.h"

namespace bv::game {

class GameSceneFixture : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SettingsStore::bind(dir.path() / "settings.json");
    persist::SecuredPlayerPrefs::Reset();
    persist::SecuredPlayerPrefs::Configure(dir.path(), "test-device");
    persist::SecuredPlayerPrefs::SetSecretKey(GameSettings::store_secret);
    register_game_scenes();
  }
  void TearDown() override {
    WorldTest::TearDown();
    persist::SecuredPlayerPrefs::Reset();
  }

  // The load at the end of the first frame, the starts in the second.
  static void load_game_scene() {
    World::load_scene(kGameSceneName);
    step(2);
  }
  // The pixel under a scene object on the current screen and camera.
  static Vec2 pixel_of(const GameObject& object) {
    const Vec3 at = object.world_position();
    return Screen::world_to_pixel({at.x, at.y});
  }
  static Vec2 pixel_of(const char* name) { return pixel_of(*World::find(name)); }

  testing::TempDir dir;
};

}  // namespace bv::game

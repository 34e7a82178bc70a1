#pragma once
// The game's own key bindings on the real scenes: a fresh world with the settings and the keyed
// secured store on a temporary folder, the scenes registered (none loaded) and the keys bound.
#include <string>

#include "app/launch/game_entry.h"
#include "app/launch/key_bindings.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/settings/settings_store.h"
#include "engine/testing/testing.h"
#include "src/core/game_settings.h"
#include "src/persist/secured_player_prefs.h"
#include "src/scenes/register.h"

namespace bv::app {

class GameKeysTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SettingsStore::bind(dir.path() / "settings.json");
    persist::SecuredPlayerPrefs::Reset();
    persist::SecuredPlayerPrefs::Configure(dir.path(), "test-device");
    persist::SecuredPlayerPrefs::SetSecretKey(game::GameSettings::store_secret);
    game::register_game_scenes();
    bind_keys(keys);
  }
  void TearDown() override {
    WorldTest::TearDown();
    persist::SecuredPlayerPrefs::Reset();
  }
  // The key goes down, a frame, the key comes up.
  void type(const std::string& key) {
    keys.handle({key, true, false});
    step();
    keys.handle({key, false, false});
  }
  testing::TempDir dir;
  KeyBindings keys;
};

}  // namespace bv::app

#pragma once
// The game's own key bindings on the real scenes (the scene fixture's fresh world, store and
// registered scenes), with the keys bound.
#include <string>

#include "app/launch/game_entry.h"
#include "app/launch/key_bindings.h"
#include "src/scenes/tests/game_scene_fixture.h"

namespace bv::app {

class GameKeysTest : public game::GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    bind_keys(keys);
  }
  // The key goes down, a frame, the key comes up.
  void type(const std::string& key) {
    keys.handle({key, true, false});
    step();
    keys.handle({key, false, false});
  }
  KeyBindings keys;
};

}  // namespace bv::app

#pragma once
// A fresh world with a temporary data folder, a keyed secured store and fresh cabinet statics.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/settings/settings_store.h"
#include "engine/testing/testing.h"
#include "engine/widgets/label.h"
#include "src/cabinet/meter.h"
#include "src/core/developer_switches.h"
#include "src/core/first.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {

class CabinetTest : public testing::WorldTest {
 protected:
  static constexpr const char* kSecret = "test-secret";

  void SetUp() override {
    WorldTest::SetUp();
    SettingsStore::bind(dir.path() / "settings.json");
    persist::SecuredPlayerPrefs::Reset();
    persist::SecuredPlayerPrefs::Configure(dir.path(), "test-device");
    persist::SecuredPlayerPrefs::SetSecretKey(kSecret);
  }
  void TearDown() override {
    WorldTest::TearDown();
    persist::SecuredPlayerPrefs::Reset();
  }

  // An object with a label and the meter T showing on it; it starts on the next step.
  template <class T>
  T& make_meter(const std::string& name) {
    auto& object = World::create(name);
    auto& label = object.add_component<Label>();
    T& meter = object.add_component<T>();
    meter.SpriteDisplay = &label;
    return meter;
  }
  static std::string label_text(const Meter& m) {
    return m.SpriteDisplay ? m.SpriteDisplay->text : "<no label>";
  }
  // What a restart would read: the store is reloaded from disc, dropping anything unsaved.
  static int32_t after_crash(const char* key) {
    persist::SecuredPlayerPrefs::SetSecretKey(kSecret);
    return persist::SecuredPlayerPrefs::GetInt(key, 0);
  }
  static void store(const char* key, int32_t value) {
    persist::SecuredPlayerPrefs::SetInt(key, value);
    persist::SecuredPlayerPrefs::Save();
  }

  testing::TempDir dir;
};

}  // namespace bv::game

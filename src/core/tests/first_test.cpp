#include "src/core/first.h"

#include <gtest/gtest.h>

#include "engine/core/tests/world_fixture.h"
#include "engine/platform/platform.h"
#include "engine/settings/settings_store.h"
#include "engine/testing/testing.h"
#include "src/core/gen.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;

class FirstTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    First::reset();
    Gen::reset();
    SettingsStore::bind(dir.path() / "settings.json");
    // Drops the previous test's secured store before binding it to this folder; the key follows in
    // First::start.
    SecuredPlayerPrefs::Reset();
    SecuredPlayerPrefs::Configure(dir.path(), "test-device");
    World::register_scene("GameScene", [this] {
      ++game_scene_builds;
      build_frame = Time::frame_count();
    });
  }
  void TearDown() override {
    WorldTest::TearDown();
    // Done after the world is torn down, while the temporary folder still exists.
    SecuredPlayerPrefs::Reset();
  }
  void boot() {
    World::create("First").add_component<First>();
    World::flush();
  }
  testing::TempDir dir;
  int game_scene_builds = 0;
  // Stays -1 until the scene has been built.
  int64_t build_frame = -1;
};

TEST_F(FirstTest, GameSceneIsRequestedOnceOnTheFirstFrameAfterOneAndAHalfSeconds) {
  boot();
  step(1);  // frame 1 starts First at time 1/60: the scene is due after 1.5 s more
  // Ends at frame 91, time 91/60, which equals the start at 1/60 plus 1.5 s; the delay must be
  // exceeded, not just reached.
  step(90);
  EXPECT_EQ(game_scene_builds, 0);
  step(1);  // frame 92: first frame past the delay requests the background load
  EXPECT_EQ(game_scene_builds, 0);
  EXPECT_TRUE(World::scene_loading());
  // The requested load completes one frame later, in frame 93.
  step(1);
  EXPECT_EQ(game_scene_builds, 1);
  EXPECT_EQ(build_frame, 93);
  step(300);
  EXPECT_EQ(game_scene_builds, 1);
  EXPECT_NE(World::find("First"), nullptr);  // survives the load
}

TEST_F(FirstTest, WelcomeTextAndKeysAtStart) {
  testing::LogCapture log;
  boot();
  step(1);
  EXPECT_EQ(First::WelcomeText, "Welcome Player");
  EXPECT_EQ(First::ProductName, "Brightvault");
  EXPECT_EQ(Time::target_frame_rate(), 60);
  EXPECT_EQ(SettingsStore::get().get_int("DefaultView", 0), 1);
  EXPECT_EQ(SettingsStore::get().get_int("ServerNag", 0), 1);
  EXPECT_TRUE(log.contains("Game Started at "));
}

TEST_F(FirstTest, OperatingSystemChangeIsSeenOnce) {
  boot();
  step(1);
  EXPECT_TRUE(First::RestoreValues);  // first run: nothing stored
  // Only the world and First's statics are cleared; the secured store keeps the OSVER just
  // written, so the second boot finds no change.
  World::reset();
  First::reset();
  boot();
  step(1);
  EXPECT_FALSE(First::RestoreValues);
  // A differing stored name stands for a system update between two launches.
  SecuredPlayerPrefs::SetString("OSVER", "Some Older System");
  SecuredPlayerPrefs::Save();
  World::reset();
  First::reset();
  boot();
  step(1);
  EXPECT_TRUE(First::RestoreValues);
}

TEST_F(FirstTest, PausingQuitsUnlessAFullScreenAdvertShows) {
  testing::LogCapture log;
  boot();
  step(1);
  // Resuming comes first, while no quit has been requested yet.
  World::application_pause(false);
  EXPECT_FALSE(Platform::get().quit_requested());
  World::application_pause(true);
  EXPECT_TRUE(Platform::get().quit_requested());
  EXPECT_TRUE(log.contains("OnAppicationPause True"));
  World::application_quit();
  EXPECT_TRUE(log.contains("OnApplicationQuit"));
  Platform::set(nullptr);
}

TEST_F(FirstTest, ASecondFirstSkipsItsSetUp) {
  boot();
  step(1);
  // Capturing starts after the first boot, so the message can only come from the second instance.
  testing::LogCapture log;
  World::create("First2").add_component<First>();
  step(1);
  EXPECT_TRUE(log.contains("Cannot have two instances of singleton"));
}

}  // namespace
}  // namespace bv::game

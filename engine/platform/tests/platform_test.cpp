/*
 * Exercises Platform through its public calls: device id, data folders, screen size, quitting,
 * URLs and the process-wide instance. Tests that touch the disc work in a temporary folder, and
 * those that depend on HOME or the XDG variables replace them for a scope. The last test swaps the
 * shared instance and has to put the default back, because later code in the same process would
 * see the replacement.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/platform/system_info.h"
#include "engine/testing/testing.h"

namespace bv {
namespace {

using testing::ScopedEnv;

TEST(Platform, DeviceIdIsStablePerMachineAndApplication) {
  testing::TempDir dir;
  Platform a("brightvault"), b("brightvault"), other("otherapp");
  // All three share one folder, so a different id can come only from the application name.
  for (Platform* p : {&a, &b, &other}) p->set_data_dir(dir.path());

  const std::string id = a.device_id();
  EXPECT_EQ(id.size(), 40u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(a.device_id(), id);
  EXPECT_EQ(b.device_id(), id);
  EXPECT_NE(other.device_id(), id);

  // An id set by hand takes precedence over the one already handed out.
  a.set_device_id("fixed-for-test");
  EXPECT_EQ(a.device_id(), "fixed-for-test");
}

TEST(Platform, DataDirOverrideIsCreatedWithPrivateSubfolder) {
  testing::TempDir dir;
  Platform p;
  p.set_data_dir(dir.path() / "nested" / "data");
  EXPECT_EQ(p.data_dir(), dir.path() / "nested" / "data");
  EXPECT_TRUE(std::filesystem::is_directory(p.data_dir()));

  auto priv = p.private_dir();
  EXPECT_EQ(priv, p.data_dir() / "private");
  struct stat st {};
  ASSERT_EQ(::stat(priv.c_str(), &st), 0);
  // The mask removes the file type bits that st_mode also carries; what remains must be access for
  // the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(Platform, DefaultDataDirFollowsXdgThenHome) {
  testing::TempDir dir;
  // HOME points into the temporary folder because asking for the default data folder creates it on
  // disc.
  ScopedEnv home("HOME", dir.path().c_str());
  {
    ScopedEnv xdg("XDG_DATA_HOME", (dir.path() / "xdg").c_str());
    EXPECT_EQ(Platform("bvtest").data_dir(), dir.path() / "xdg" / "bvtest");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(Platform("bvtest").data_dir(), dir.path() / ".local" / "share" / "bvtest");
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / ".local" / "share" / "bvtest"));
}

TEST(Platform, ConfigHomeFollowsXdgThenHome) {
  ScopedEnv home("HOME", "/home/ann");
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "/srv/conf");
    EXPECT_EQ(system_info::user_config_home(), "/srv/conf");
  }
  // No XDG value is in force from here on, whatever the environment of the test run holds.
  ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(system_info::user_config_home(), "/home/ann/.config");
}

TEST(Platform, ScreenOrientationAndQuit) {
  Platform p;
  EXPECT_EQ(p.screen_width(), 1024);
  EXPECT_EQ(p.screen_height(), 768);
  EXPECT_EQ(p.orientation(), Orientation::LandscapeLeft);
  p.set_screen_size(600, 800);
  EXPECT_EQ(p.orientation(), Orientation::Portrait);
  // A square screen counts as landscape; portrait needs a height greater than the width, such as
  // 600 × 800.
  p.set_screen_size(800, 800);
  EXPECT_EQ(p.orientation(), Orientation::LandscapeLeft);

  EXPECT_FALSE(p.quit_requested());
  p.request_quit();
  EXPECT_TRUE(p.quit_requested());
}

TEST(Platform, SystemFacts) {
  Platform p;
  EXPECT_TRUE(p.os_string().starts_with("Linux ")) << p.os_string();
  EXPECT_FALSE(p.user_name().empty());
}

TEST(Platform, HeadlessOpenUrlOnlyLogs) {
  testing::LogCapture log;
  Platform().open_url("https://example.org/a b");
  EXPECT_TRUE(log.contains("https://example.org/a b"));
}

class WindowPlatform : public Platform {
 public:
  int screen_width() const override { return 1920; }
  int screen_height() const override { return 1080; }
};

TEST(Platform, InstalledSubclassServesProcessWide) {
  Platform::set(std::make_unique<WindowPlatform>());
  EXPECT_EQ(Platform::get().screen_width(), 1920);
  EXPECT_EQ(Platform::get().orientation(), Orientation::LandscapeLeft);
  // Null brings back the default platform, recognisable by its 1024 pixel width.
  Platform::set(nullptr);
  EXPECT_EQ(Platform::get().screen_width(), 1024);
}

}  // namespace
}  // namespace bv

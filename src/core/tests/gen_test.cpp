/*
 * Covers Gen's arithmetic, volumes, touches, screen scale and statistics file, together with the
 * line numbering of D. Gen and D are static, so the fixture resets both and fixes the screen at
 * 1024 × 768, where the layout scale is 1. Touch tests step the world first and then poll Gen by
 * hand, as no First is running.
 */
#include "src/core/gen.h"

#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/settings/settings_store.h"
#include "engine/testing/testing.h"
#include "src/core/d.h"
#include "src/core/developer_switches.h"

namespace bv::game {
namespace {

class GenTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Gen::reset();
    D::reset();
    SettingsStore::bind(dir.path() / "settings.json");
    Platform::get().set_screen_size(1024, 768);
  }
  testing::TempDir dir;
};

TEST_F(GenTest, CalcPcTruncatesAndSurvivesNoSpending) {
  EXPECT_EQ(Gen::calc_pc(0, 500), 0);
  EXPECT_EQ(Gen::calc_pc(-5, 500), 0);
  // A third is 3333.33 hundredths of a percent, and the fraction is dropped.
  EXPECT_EQ(Gen::calc_pc(3, 1), 3333);
  EXPECT_EQ(Gen::calc_pc(200, 191), 9550);
}

TEST_F(GenTest, LogxNumbersLinesWithAtLeastTwoDigits) {
  testing::LogCapture log;
  D::cnt = 7;
  D::logx("credit {0} of {1}", 5, "x");
  D::cnt = 123;
  D::logx("again");
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"QOlvar 07  credit 5 of x", "QOlvar 123  again"}));
  log.clear();
  D::cnt = 59;
  // The 62 calls see counts 59 to 120, and only 60 and 120 are multiples of 60.
  for (int i = 0; i < 62; ++i) D::logxx("n");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"60 n", "120 n"}));
}

TEST_F(GenTest, FirstStartStoresDefaultVolumes) {
  Gen::Init();
  EXPECT_FLOAT_EQ(Gen::MUS_Volume, 0.5f);
  EXPECT_FLOAT_EQ(Gen::SFX_Volume, 0.3f);
  auto& s = SettingsStore::get();
  EXPECT_EQ(s.get_int("MUSVolume", -1), 50);
  EXPECT_EQ(s.get_int("SFXVolume", -1), 30);
  EXPECT_FALSE(s.has_key("VolumeSet"));
  // From here Init reads the stored volumes instead of writing the defaults.
  s.set_int("VolumeSet", 1);
  s.set_int("MUSVolume", 120);  // not clamped
  Gen::Init();
  EXPECT_FLOAT_EQ(Gen::MUS_Volume, 1.2f);
}

TEST_F(GenTest, TouchesBeginOnceAndEndInTheirFrame) {
  Input::pointer_down(0, {10, 20});
  step(1);
  Gen::cursor_getpressed();
  EXPECT_TRUE(Gen::presseddown[0]);
  EXPECT_EQ(Gen::down, 1);
  // Screen height 768 less the touch's y of 20, so 748.
  EXPECT_EQ(Gen::cursorInv[0].y, 768 - 20);
  Input::pointer_down(1, {30, 40});
  step(1);
  Gen::cursor_getpressed();
  // The first touch is still down, but its press was reported in the previous frame.
  EXPECT_FALSE(Gen::presseddown[0]);
  EXPECT_TRUE(Gen::presseddown[1]);
  // Bit 1 for the first touch and bit 2 for the second.
  EXPECT_EQ(Gen::down, 3);
  Input::pointer_up(0);
  step(1);
  Gen::cursor_getpressed();
  EXPECT_TRUE(Gen::pressedup[0]);
  // The ended touch gives up its bit in the frame that reports the release.
  EXPECT_EQ(Gen::down, 2);
}

TEST_F(GenTest, ScreenRatiosAndOrientationChange) {
  struct Case {
    int w, h;
    float rx, ry, as;
    bool landscape;
  } cases[] = {{2048, 1536, 2, 2, 1, true},
               {1536, 2048, 1.5f, 8.f / 3, 1, false},
               {1920, 1080, 1.875f, 1.40625f, 1, true}};
  // Each ratio is the screen size over the layout's: 1536 / 1024 is 1.5 and 2048 / 768 is 8/3.
  for (const auto& c : cases) {
    Platform::get().set_screen_size(c.w, c.h);
    Gen::ScreenChanged();
    EXPECT_FLOAT_EQ(Gen::RatioX, c.rx);
    EXPECT_FLOAT_EQ(Gen::RatioY, c.ry);
    EXPECT_FLOAT_EQ(Gen::RatioAS, c.as);
    EXPECT_EQ(Gen::landscape, c.landscape);
  }
  Platform::get().set_screen_size(1024, 768);
  // Brings last up to date, so only the turn to 768 × 1024 below can count as a change.
  Gen::last = static_cast<int32_t>(Platform::get().orientation());
  Platform::get().set_screen_size(768, 1024);
  Gen::Service();
  EXPECT_TRUE(Gen::Changed);
  // Ends the frame's Changed; the next Service sees the same orientation and leaves it false.
  Gen::LateService();
  Gen::Service();
  EXPECT_FALSE(Gen::Changed);
}

TEST_F(GenTest, StatisticsFileIsWrittenOnlyWithTheDeveloperSwitch) {
  Platform::get().set_data_dir(dir.path());
  const auto file = dir.path() / "data.txt";
  // With the switch off the marker opens no file, so the line after it has nowhere to go.
  Gen::dataout_send("#START#");
  Gen::dataout_send("game {0}\n", 1);
  EXPECT_FALSE(std::filesystem::exists(file));

  DeveloperSwitches::InPrint = true;
  Gen::dataout_send("#START#");
  Gen::dataout_send("game {0}\n", 2);
  Gen::dataout_send("#CLOSE#");
  Gen::dataout_send("after close is dropped\n");
  DeveloperSwitches::InPrint = false;
  Platform::set(nullptr);

  // #CLOSE# has destroyed the stream and so flushed it; the file can be read back whole.
  const std::string text = files::read_all(file).value_or("");
  const std::string stars(94, '*');
  EXPECT_EQ(text.rfind("DATA OUTPUT on ", 0), 0u) << text;
  // The heading's stars and blank line come straight before the first message, and game 1 from the
  // switched-off run is absent between them.
  EXPECT_NE(text.find(stars + "\n\ngame 2\nDATA ENDED on "), std::string::npos) << text;
  EXPECT_EQ(text.find("after close"), std::string::npos);
  // The closing stars and two newlines are the last thing in the file.
  EXPECT_EQ(text.substr(text.size() - stars.size() - 2), stars + "\n\n");
}

}  // namespace
}  // namespace bv::game

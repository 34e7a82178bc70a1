// The synthesised sounds: every clip the game plays exists by its field name, has the length
// its use needs, is heard, never clips, and the music loops start and end at silence.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "src/assets/game_sounds.h"

namespace bv::game {
namespace {

class SoundTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, since the tests only read the registered clips and the counts.
  static void SetUpTestSuite() { stats_ = make_game_sounds(); }
  static inline SoundStats stats_;

  // Looks a clip up by name and returns a reference after the local handle is gone, so it relies
  // on GameSounds still holding the clip. A missing name records a failure and yields an empty
  // clip, which lets the remaining rows of a table still be checked.
  static const AudioClip& clip(const std::string& name) {
    ClipRef c = GameSounds::get(name);
    if (!c) ADD_FAILURE() << "missing sound " << name;
    static const AudioClip none;
    return c ? *c : none;
  }
};

TEST_F(SoundTest, EverySoundTheGamePlaysExistsWithItsLength) {
  // Lengths follow what the game does with them: a till fills the 0.9 s wait after it, a
  // ring-light tick fits the fastest 0.05 s step, a transfer blip the 0.1 s transfer step.
  const struct {
    std::string name;
    // Inclusive bounds in seconds.
    double min, max;
  } table[] = {
      {"Sfx_Winsounds_0", 0.3, 1.2},
      {"SFX_Chink", 0.05, 0.2},
      {"Sfx_till", 0.6, 1.0},
      {"SFX_Till", 0.6, 1.0},
      {"Sfx_transfer", 0.04, 0.1},
      {"Sfx_Transfer", 0.04, 0.1},
      {"Sfx_dingding", 0.3, 0.45},
      {"SFX_Trill", 0.6, 1.0},
      {"Sfx_gcadd", 0.3, 0.97},
      {"Sfx_gcwon", 0.5, 1.2},
      {"Sfx_reseed", 1.8, 2.5},
      {"Sfx_CommsOn", 0.1, 0.5},
      {"Sfx_CommsOff", 0.1, 0.5},
      {"Sfx_StartPressed", 0.1, 0.5},
      {"SFX_Betchanged", 0.05, 0.3},
      {"Sfx_forcedown1", 0.3, 1.5},
      {"Sfx_forcedown2", 0.1, 0.6},
      {"SFX_GCOpen", 0.2, 1.0},
      {"SFX_GCClose", 0.2, 1.0},
      {"SFX_Changed", 0.05, 0.3},
      {"SFX_SlideOn", 0.2, 1.0},
      {"SFX_slideup", 0.2, 1.0},
      {"SFX_slidedown", 0.2, 1.0},
      {"SFX_Slide", 0.2, 1.0},
      {"SFX_GambleCard", 0.02, 0.05},
      {"SFX_GambleWin", 0.6, 1.5},
      {"SFX_GambleLose", 0.6, 1.5},
      {"SFX_SfxChangeTone", 0.1, 0.5},
      {"SFX_GCAdd", 0.3, 0.97},
      {"SFX_Stopped", 0.2, 1.0},
      {"SFX_TopGameSymbols", 0.5, 1.0},
      {"SFX_PayPotTune", 4.0, 5.1},
      {"Sfx_FGbackground_0", 1.0, 5.0},
      {"Sfx_HoldNow", 2.0, 8.0},
      {"Sfx_NudgeNow", 2.0, 8.0},
      {"SFX_GambleWait", 2.0, 8.0},
      {"Sfx_FGbackground_1", 2.0, 10.0},
      {"SFX_WaitStart", 2.0, 8.0},
      {"SFX_WheelWait", 2.0, 8.0},
      {"SFX_WheelSpin", 0.5, 8.0},
  };
  for (const auto& row : table) {
    double len = clip(row.name).length();
    EXPECT_GE(len, row.min) << row.name;
    EXPECT_LE(len, row.max) << row.name;
  }
  // Reel numbers run from 0 to 5, and each has its own stop tone and suspense sound under a
  // numbered name.
  for (int reel = 0; reel < 6; ++reel) {
    EXPECT_LT(clip("ReelStopTones_" + std::to_string(reel)).length(), 0.4) << reel;
    EXPECT_LT(clip("Sfx_Suspense_" + std::to_string(reel)).length(), 1.0) << reel;
  }
}

// Compares the handles, not the samples: two names of one sound must lead to the same clip object,
// and so there are fewer clips than names. An unknown name gives null.
TEST_F(SoundTest, FieldsOfOneSoundShareItsClip) {
  EXPECT_EQ(GameSounds::get("Sfx_till"), GameSounds::get("SFX_Till"));
  EXPECT_EQ(GameSounds::get("Sfx_transfer"), GameSounds::get("Sfx_Transfer"));
  EXPECT_EQ(GameSounds::get("Sfx_gcadd"), GameSounds::get("SFX_GCAdd"));
  EXPECT_NE(GameSounds::get("ReelStopTones_0"), GameSounds::get("ReelStopTones_1"));
  EXPECT_EQ(GameSounds::get("NoSuchSound"), nullptr);
  EXPECT_LT(size_t(stats_.clips), GameSounds::all().size());
}

TEST_F(SoundTest, EveryClipIsHeardAndNeverClips) {
  for (const auto& [name, c] : GameSounds::all()) {
    EXPECT_GT(c->peak(), 0.1f) << name << " is silent";
    EXPECT_LE(c->peak(), 1.0f) << name;
    // Root mean square of the samples. A single loud click passes the peak check above but fails
    // this one. An empty clip gives 0 / 0, which is not a number and fails the comparison too.
    double energy = 0;
    for (float s : c->samples) energy += double(s) * s;
    EXPECT_GT(std::sqrt(energy / c->samples.size()), 0.01) << name << " is too quiet";
    EXPECT_EQ(c->rate, AudioClip::kDefaultRate) << name;
  }
}

TEST_F(SoundTest, ReelTonesDifferFromReelToReel) {
  // Only neighbouring reels are compared, 0 with 1 up to 4 with 5.
  for (int reel = 1; reel < 6; ++reel) {
    const AudioClip& a = clip("ReelStopTones_" + std::to_string(reel - 1));
    const AudioClip& b = clip("ReelStopTones_" + std::to_string(reel));
    double diff = 0;
    // Clips may differ in length, so the sum stops at the end of the shorter one. It is a total,
    // not a mean: an average difference of 0.01 needs more than 1000 samples to pass 10.
    for (size_t i = 0; i < std::min(a.samples.size(), b.samples.size()); ++i)
      diff += std::fabs(a.samples[i] - b.samples[i]);
    EXPECT_GT(diff, 10) << reel;
  }
}

// A loop that does not start and end at silence clicks every time it comes round.
TEST_F(SoundTest, MusicLoopsStartAndEndAtSilence) {
  int loops = 0;
  for (const auto& [name, c] : GameSounds::all()) {
    if (!GameSounds::is_music(name)) continue;
    ++loops;
    // Has to abort the test rather than carry on, because front() and back() on an empty vector
    // are undefined.
    ASSERT_GT(c->samples.size(), 100u) << name;
    EXPECT_LT(std::fabs(c->samples.front()), 0.01f) << name;
    EXPECT_LT(std::fabs(c->samples.back()), 0.01f) << name;
  }
  // The two background sounds differ only in their last digit, yet just the second counts as
  // music.
  EXPECT_TRUE(GameSounds::is_music("Sfx_HoldNow"));
  EXPECT_TRUE(GameSounds::is_music("Sfx_FGbackground_1"));
  EXPECT_FALSE(GameSounds::is_music("Sfx_FGbackground_0"));
  // Without a lower bound the test would pass with nothing checked if is_music stopped matching
  // names.
  EXPECT_GE(loops, 7);
}

}  // namespace
}  // namespace bv::game

/*
 * Exercises the two sound channels through the static calls of Sounds and checks what the sources
 * hold and play. Each channel has one source, so a new effect replaces the old one, while a music
 * list advances from frame to frame as its clips end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/cabinet/tests/sound_fixture.h"
#include "src/core/developer_switches.h"

namespace bv::game {
namespace {

using SoundsTest = SoundTest;

TEST_F(SoundsTest, ANewEffectReplacesTheOnePlaying) {
  const ClipRef a = clip("a"), b = clip("b");
  Sounds::PlaySFX(a);
  Sounds::PlaySFX(b, 1.5f);
  step();
  EXPECT_TRUE(playing(sfx, b));
  EXPECT_FLOAT_EQ(sfx->pitch, 1.5f);
  EXPECT_FALSE(sfx->loop);
  EXPECT_TRUE(Sounds::isSFXPlaying());
  Sounds::StopSFX();
  EXPECT_FALSE(Sounds::isSFXPlaying());
}

TEST_F(SoundsTest, ThePlayListWithAnIntroRepeatsAllButEntryZero) {
  const std::vector<ClipRef> list = {clip("intro"), clip("one"), clip("two")};
  Sounds::PlayMUSWithIntro(list);
  std::vector<std::string> heard;
  // Only changes of name are recorded, so a clip that spans several frames counts once. Five
  // entries need about 24 frames at six frames a clip; the limit of 60 ends the loop if the list
  // stalls.
  for (int frame = 0; frame < 60 && heard.size() < 5; ++frame) {
    step();
    const std::string now = mus->clip ? mus->clip->name : "";
    if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"one", "two", "one", "two", "one"}));
  // A looping source would never finish its clip, and the list could not move on.
  EXPECT_FALSE(mus->loop);

  Sounds::StopMUS();
  // Twenty frames are longer than three clips, so a list that was still alive would have started
  // another one.
  step(20);
  EXPECT_FALSE(mus->is_playing()) << "stopping the music ends the list";
  EXPECT_TRUE(Sounds::PlayList.empty());
  EXPECT_EQ(Sounds::PlayIdx, 0);
}

TEST_F(SoundsTest, ThePlayListWaitsForTheMusicPlaying) {
  const ClipRef tune = clip("tune", 0.5f);
  // The tune must not loop, or the list would wait for ever. It lasts 30 frames: still playing
  // after 20, and over by 40, when the list starts at entry 1.
  Sounds::PlayMUS(tune, 1, false);
  Sounds::PlayMUSWithIntro({clip("intro"), clip("loop")});
  step(20);
  EXPECT_TRUE(playing(mus, tune));
  step(20);
  EXPECT_EQ(mus->clip->name, "loop");
}

TEST_F(SoundsTest, EachChannelPlaysAtItsStoredVolume) {
  Sounds::SetMUSVolume(20);
  Sounds::SetSFXVolume(70);
  Sounds::PlayMUS(clip("music"));
  Sounds::PlaySFX(clip("effect"));
  EXPECT_FLOAT_EQ(mus->volume, 0.2f);
  EXPECT_TRUE(mus->loop);
  EXPECT_FLOAT_EQ(sfx->volume, 0.7f);
  Sounds::SetMUSVolume(65);
  EXPECT_FLOAT_EQ(mus->volume, 0.65f) << "a playing tune follows the knob at once";
  EXPECT_EQ(SettingsStore::get().get_int("MUSVolume", 0), 65);
  EXPECT_EQ(SettingsStore::get().get_int("SFXVolume", 0), 70);
}

// In this mode the play calls leave both sources silent, so a test that runs games at speed does
// not start any clips.
TEST_F(SoundsTest, NothingStartsInTheFastTestMode) {
  DeveloperSwitches::InFastAuto = true;
  Sounds::PlaySFX(clip("effect"));
  Sounds::PlayMUS(clip("music"));
  EXPECT_FALSE(sfx->is_playing());
  EXPECT_FALSE(mus->is_playing());
}

}  // namespace
}  // namespace bv::game

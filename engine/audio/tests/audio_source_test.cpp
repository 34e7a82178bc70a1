/*
 * Checks the two clocks of a source separately: step() advances game time, which decides
 * is_playing() and position(), while mix() advances only the read position that decides what is
 * heard. The helpers build clips of known samples, so the expected frames and levels follow by
 * arithmetic. The step counts take 60 steps to a second of game time.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/tests/world_fixture.h"

namespace bv {
namespace {

ClipRef constant(float level, size_t samples, int rate = AudioClip::kDefaultRate) {
  AudioClip c;
  c.rate = rate;
  c.samples.assign(samples, level);
  return share(std::move(c));
}

// Sample i holds i / 1000, so an output value tells which clip position was read.
ClipRef ramp(size_t samples) {
  AudioClip c;
  for (size_t i = 0; i < samples; ++i) c.samples.push_back(static_cast<float>(i) / 1000);
  return share(std::move(c));
}

class AudioTest : public testing::WorldTest {
 protected:
  AudioSource& source(ClipRef clip, float volume = 1) {
    auto& s = World::create("Sounds").add_component<AudioSource>();
    s.clip = std::move(clip);
    s.volume = volume;
    World::flush();
    return s;
  }
  static std::vector<float> mix(int frames) {
    // Filled with 99, a value the mixer cannot produce, so frames it failed to overwrite would
    // show.
    std::vector<float> out(static_cast<size_t>(frames) * Mixer::kChannels, 99.0f);
    Mixer::mix(out.data(), frames);
    return out;
  }
};

TEST_F(AudioTest, PlayingEndsAfterLengthOverPitchOfGameTime) {
  struct Case {
    float pitch;
    int frames;
  };
  // The clip lasts one second: at pitch 2 it ends after 30 steps, at 0.5 after 120.
  for (const Case c : {Case{1, 60}, Case{2, 30}, Case{0.5f, 120}}) {
    StaticState::reset_all();
    auto& s = source(constant(0.1f, 44100));
    s.pitch = c.pitch;
    // Moves game time off the start, so the length has to be counted from play().
    step(3);
    s.play();
    step(c.frames - 1);
    EXPECT_TRUE(s.is_playing()) << c.pitch;
    step();
    EXPECT_FALSE(s.is_playing()) << c.pitch;
  }
}

// Where nothing can hear a clip it keeps only its length: a source still plays it for as long,
// silently, so whatever waits for its end waits as long as with the samples.
TEST_F(AudioTest, AClipWithoutItsSamplesLastsAsLongAndMixesSilence) {
  AudioClip clip;
  clip.samples.assign(44100, 0.5f);
  clip.drop_samples();
  EXPECT_TRUE(clip.samples.empty());
  EXPECT_EQ(clip.frames(), 44100u);
  auto& s = source(share(std::move(clip)));
  s.play();
  step(59);
  EXPECT_TRUE(s.is_playing());
  // The source still counts as playing here, but the mixer skips it because it has no samples to
  // read.
  for (float v : mix(64)) EXPECT_EQ(v, 0.0f);
  step();
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, LoopStopAndRestart) {
  auto& s = source(constant(0.1f, 4410));
  s.loop = true;
  s.play();
  // 60 steps are ten whole passes of the 0.1 s clip, so the position wraps to 0.
  step(60);
  EXPECT_TRUE(s.is_playing()) << "a loop outlasts its clip";
  EXPECT_NEAR(s.position(), 0.0, 1e-6);
  s.stop();
  EXPECT_FALSE(s.is_playing());
  s.loop = false;
  s.play();
  // Five steps are about 0.083 s, still inside the 0.1 s clip.
  step(5);
  EXPECT_TRUE(s.is_playing()) << "play starts again from the beginning";
  // Deactivating reaches on_disable(), which stops the source; activating it again does not call
  // play().
  s.game_object().set_active(false);
  s.game_object().set_active(true);
  EXPECT_FALSE(s.is_playing()) << "hiding the object stops it";

  auto& silent = source(nullptr);
  silent.play();
  EXPECT_FALSE(silent.is_playing());
}

TEST_F(AudioTest, PlayListStartsTheNextClipOnTheFrameTheLastOneEnds) {
  struct PlayList : Component {
    AudioSource* music = nullptr;
    std::vector<ClipRef> clips;
    size_t next = 0;
    std::vector<int64_t> started;
    void late_update() override {
      // With no clip yet, is_playing() is false, so the first late_update() starts the list.
      if (music->is_playing()) return;
      music->clip = clips[next++ % clips.size()];
      music->play();
      started.push_back(Time::frame_count());
    }
  };
  auto& music = source(nullptr);
  auto& list = music.game_object().add_component<PlayList>();
  list.music = &music;
  list.clips = {constant(0, 22050), constant(0, 44100)};  // 0.5 s, then 1 s
  World::flush();
  step(200);
  // Starting at frame 1, the half-second clip runs 30 frames and the one-second clip 60, in turn:
  // 1 + 30 = 31, 31 + 60 = 91, and so on. The next start, 211, lies beyond the 200 steps. A clip
  // noticed one frame late would shift every later entry.
  EXPECT_EQ(list.started, (std::vector<int64_t>{1, 31, 91, 121, 181}));
}

TEST_F(AudioTest, MixerSumsSourcesAndClamps) {
  source(constant(0.3f, 1000)).play();
  source(constant(0.5f, 1000)).play();
  auto out = mix(4);
  for (float v : out) EXPECT_FLOAT_EQ(v, 0.8f);
  source(constant(0.5f, 1000)).play();
  for (float v : mix(4)) EXPECT_FLOAT_EQ(v, 1.0f);
  // The three earlier sources are still playing and sum to 1.3; three more at -1 bring that to
  // -1.7, which clamps to -1.
  source(constant(-1, 1000)).play();
  source(constant(-1, 1000)).play();
  source(constant(-1, 1000)).play();
  for (float v : mix(4)) EXPECT_FLOAT_EQ(v, -1.0f);
}

TEST_F(AudioTest, VolumesScaleAndStoppedSourcesAreSilent) {
  auto& a = source(constant(0.8f, 1000), 0.5f);
  a.play();
  source(constant(0.8f, 1000), 0.25f);  // never played
  AudioListener::set_volume(0.5f);
  // 0.8 * 0.5 * 0.5 = 0.2; the source that was never played would have added another 0.1.
  EXPECT_FLOAT_EQ(mix(1)[0], 0.2f);
  AudioListener::set_volume(3);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
  a.stop();
  EXPECT_FLOAT_EQ(mix(1)[1], 0);
}

TEST_F(AudioTest, PitchReadsTheClipFasterAndTheEndFallsSilent) {
  auto& s = source(ramp(10));
  s.pitch = 2;
  s.play();
  auto out = mix(8);
  // Pitch 2 reads samples 0, 2, 4, 6 and 8; the next position, 10, is the end of the clip.
  const std::vector<float> left{0, 0.002f, 0.004f, 0.006f, 0.008f, 0, 0, 0};
  for (size_t f = 0; f < left.size(); ++f) EXPECT_FLOAT_EQ(out[2 * f], left[f]) << f;
  EXPECT_FLOAT_EQ(out[3], out[2]) << "mono clips reach both channels";
}

TEST_F(AudioTest, ReadPositionCarriesAcrossCallsAndLoopsWrap) {
  auto& s = source(ramp(4));
  s.loop = true;
  s.play();
  std::vector<float> left;
  for (int call = 0; call < 3; ++call) {
    auto out = mix(3);
    for (int f = 0; f < 3; ++f) left.push_back(out[2 * f]);
  }
  // Nine frames over a loop of four samples: the breaks between calls, after frames 3 and 6, leave
  // no trace in the sequence.
  EXPECT_EQ(left, (std::vector<float>{0, 0.001f, 0.002f, 0.003f, 0, 0.001f, 0.002f, 0.003f, 0}));
  s.play();
  EXPECT_FLOAT_EQ(mix(1)[0], 0) << "play() rewinds the mixer too";
}

TEST_F(AudioTest, ClipsAtAnotherRatePlayAtTheirOwnSpeed) {
  auto& s = source(constant(0.5f, 2205, 22050));  // 0.1 s
  s.play();
  auto out = mix(4410 + 2);
  // At half a sample per frame, frame 4408 reads position 2204, the last sample. Frame 4409 would
  // already be blending towards silence, and from 4410 on nothing is left.
  EXPECT_FLOAT_EQ(out[2 * 4408], 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 4411], 0);
}

TEST_F(AudioTest, SixteenBitOutputIsScaled) {
  source(constant(0.5f, 100)).play();
  source(constant(0.7f, 100)).play();
  std::vector<int16_t> out(4);
  Mixer::mix(out.data(), 2);
  // 0.5 + 0.7 is clamped to 1 before scaling, so the integer cannot overflow.
  EXPECT_EQ(out[0], 32767);
  // The master volume scales each source before the clamp, so the sum is 0.6 and not half of a
  // clamped 1.
  AudioListener::set_volume(0.5f);
  Mixer::mix(out.data(), 2);
  EXPECT_EQ(out[1], 19660);  // 0.6 of full scale
}

}  // namespace
}  // namespace bv

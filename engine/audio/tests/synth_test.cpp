/*
 * Checks the synthesiser by measuring its clips: length, peak, silent ends, and pitch by counting
 * sign changes. Envelope levels are compared with values worked out by hand. Joining is tested
 * with constant clips, where order, clamping and rate conversion show directly in single samples.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace bv::synth {
namespace {

// A plain wave changes sign twice per cycle, so one second at 440 Hz gives about 880. Zero counts
// as positive.
int zero_crossings(const AudioClip& c) {
  int n = 0;
  for (size_t i = 1; i < c.samples.size(); ++i) {
    if ((c.samples[i - 1] < 0) != (c.samples[i] < 0)) ++n;
  }
  return n;
}

TEST(Synth, EveryHelperGivesItsLengthAndStartsAndEndsSilent) {
  struct Case {
    std::string name;
    AudioClip clip;
    double seconds;
  };
  const Case cases[] = {
      {"tone", tone(440, 0.25f), 0.25},
      {"square", tone(220, 0.1f, {}, Wave::Square), 0.1},
      {"triangle", tone(220, 0.1f, {}, Wave::Triangle), 0.1},
      {"saw", tone(220, 0.1f, {}, Wave::Saw), 0.1},
      {"sweep", sweep(200, 800, 0.3f), 0.3},
      {"chime", chime(880, 0.6f), 0.6},
      {"noise", noise_burst(0.05f), 0.05},
      {"sequence", sequence({tone(440, 0.1f), silence(0.05f), tone(660, 0.1f)}), 0.25},
      {"mix", mix({tone(440, 0.1f), chime(660, 0.4f)}), 0.4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.clip.rate, AudioClip::kDefaultRate) << c.name;
    // Lengths are rounded to whole samples, so one sample of difference is allowed.
    EXPECT_NEAR(c.clip.length(), c.seconds, 1.0 / AudioClip::kDefaultRate) << c.name;
    EXPECT_GT(c.clip.peak(), 0.05f) << c.name;
    EXPECT_LE(c.clip.peak(), 1.0f) << c.name;
    EXPECT_NEAR(c.clip.samples.front(), 0, 0.01) << c.name;
    EXPECT_NEAR(c.clip.samples.back(), 0, 0.01) << c.name;
  }
  // Silence is checked apart from the table, whose clips must all have an audible peak.
  EXPECT_EQ(silence(0.5f).peak(), 0);
  EXPECT_TRUE(tone(440, -1).samples.empty());
}

TEST(Synth, PitchesComeOutRight) {
  // No attack, decay or release: the level stays 1, so only the wave itself makes crossings.
  const Envelope flat{0, 0, 1, 0};
  EXPECT_NEAR(zero_crossings(tone(440, 1, flat)), 880, 2);
  EXPECT_NEAR(zero_crossings(tone(1000, 0.5f, flat, Wave::Square)), 1000, 2);
  // An even glide in pitch from 200 to 800 Hz averages (800 - 200) / ln 4 Hz.
  EXPECT_NEAR(zero_crossings(sweep(200, 800, 1, flat)), 2 * 600 / std::log(4.0), 4);
}

TEST(Synth, EnvelopeShapesTheNote) {
  const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
  EXPECT_FLOAT_EQ(e.level(0.05f, 1), 0.5f);
  EXPECT_FLOAT_EQ(e.level(0.1f, 1), 1);
  EXPECT_FLOAT_EQ(e.level(0.15f, 1), 0.75f);
  EXPECT_FLOAT_EQ(e.level(0.5f, 1), 0.5f);
  // At 0.9 of 1 s, half of the 0.2 s release is left: 0.5 * 0.1 / 0.2 = 0.25.
  EXPECT_FLOAT_EQ(e.level(0.9f, 1), 0.25f);
  EXPECT_FLOAT_EQ(e.level(1, 1), 0);
}

TEST(Synth, ChimeRingsDown) {
  const AudioClip c = chime(660, 1);
  auto peak_of = [&](double from, double to) {
    float p = 0;
    for (size_t i = static_cast<size_t>(from * c.rate); i < static_cast<size_t>(to * c.rate); ++i) {
      p = std::max(p, std::abs(c.samples[i]));
    }
    return p;
  };
  EXPECT_GT(peak_of(0, 0.1), 2 * peak_of(0.8, 0.9));
}

TEST(Synth, NoiseIsRepeatableBySeed) {
  EXPECT_EQ(noise_burst(0.01f, {}, 0.5f, 7).samples, noise_burst(0.01f, {}, 0.5f, 7).samples);
  EXPECT_NE(noise_burst(0.01f, {}, 0.5f, 7).samples, noise_burst(0.01f, {}, 0.5f, 8).samples);
}

TEST(Synth, JoiningClipsKeepsOrderClampsAndMatchesRates) {
  AudioClip half;
  half.rate = 22050;
  half.samples.assign(2205, 0.75f);  // 0.1 s
  const AudioClip joined = sequence({tone(440, 0.1f), half});
  // Both parts give 4410 samples at 44100 Hz, the second after resampling from 2205, so the total
  // is 8820, or 0.2 s.
  EXPECT_NEAR(joined.length(), 0.2, 1e-4);
  EXPECT_FLOAT_EQ(joined.samples.back(), 0.75f);

  AudioClip loud;
  loud.samples.assign(100, 0.8f);
  const AudioClip both = mix({loud, loud, silence(0.01f)});
  // The silence is the longest part, 0.01 * 44100 = 441 samples, and sets the length. At sample 50
  // the loud clips add up to 1.6, clamped to 1; by 200 they are over.
  EXPECT_EQ(both.samples.size(), 441u);
  EXPECT_FLOAT_EQ(both.samples[50], 1.0f);
  EXPECT_FLOAT_EQ(both.samples[200], 0);

  EXPECT_EQ(resample(half, 44100).samples.size(), 4410u);
}

}  // namespace
}  // namespace bv::synth

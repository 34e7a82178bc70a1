// The top game's tables written out as the machine's rules give them, and the report's
// whole-game returns worked out here from them by other means than the report's own code, so a
// table entry moved or a return summed the wrong way fails here and not only in the figures.
#include <gtest/gtest.h>

#include <array>

#include "src/par/par_report.h"
#include "src/rules/top_game_tables.h"

namespace bv::game::par {
namespace {

struct Segment {
  int32_t from, to;
  std::array<int32_t, 3> what;  // for 3, 4 and 5 top-game symbols
};
constexpr int32_t R = TG_RUBY, D = TG_DIAMOND, E = TG_EMERALD, S = TG_SAPHIRE;
constexpr std::array<Segment, 16> kSegments{{{350, 10, {20, 35, 100}},
                                             {327, 348, {R, R, R}},
                                             {305, 325, {15, 30, 70}},
                                             {282, 303, {10, 25, 60}},
                                             {260, 280, {5, 20, 50}},
                                             {237, 258, {D, D, D}},
                                             {215, 235, {60, 200, 400}},
                                             {192, 213, {55, 150, 300}},
                                             {170, 190, {50, 125, 275}},
                                             {147, 168, {E, E, E}},
                                             {125, 145, {45, 100, 250}},
                                             {102, 123, {40, 75, 225}},
                                             {80, 100, {35, 50, 200}},
                                             {57, 78, {S, S, S}},
                                             {35, 55, {30, 45, 150}},
                                             {12, 33, {25, 40, 125}}}};

// The draw's entries in their order: the segment, then its weight for 3, 4 and 5 symbols.
struct Entry {
  int32_t segment;
  std::array<int32_t, 3> percent;
};
constexpr std::array<Entry, 16> kDraw{{{5, {0, 0, 0}},
                                       {4, {40, 50, 30}},
                                       {3, {100, 100, 30}},
                                       {2, {100, 100, 30}},
                                       {1, {0, 0, 0}},
                                       {0, {110, 110, 116}},
                                       {15, {115, 110, 114}},
                                       {14, {105, 110, 110}},
                                       {13, {0, 0, 0}},
                                       {12, {110, 109, 110}},
                                       {11, {100, 100, 110}},
                                       {10, {90, 91, 110}},
                                       {9, {0, 0, 0}},
                                       {8, {40, 50, 80}},
                                       {7, {45, 40, 80}},
                                       {6, {45, 30, 80}}}};

// The mean free games of a top game started by `oak` symbols, from the tables above.
double mean_free_games(int32_t oak) {
  const size_t k = size_t(oak - 3);
  double mean = 0;
  for (const Entry& e : kDraw) mean += e.percent[k] / 1000.0 * kSegments[size_t(e.segment)].what[k];
  return mean;
}

TEST(TopGameTables, HoldTheMachinesFacesDrawsAndPotSegments) {
  for (int32_t oak = 3; oak <= 5; ++oak) {
    const size_t k = size_t(oak - 3);
    const WheelFace& face = wheel_face(oak);
    for (size_t s = 0; s < kSegments.size(); ++s) {
      EXPECT_EQ(face[s].FFrame, kSegments[s].from) << oak << " symbols, segment " << s;
      EXPECT_EQ(face[s].TFrame, kSegments[s].to) << oak << " symbols, segment " << s;
      EXPECT_EQ(face[s].What, kSegments[s].what[k]) << oak << " symbols, segment " << s;
    }
    const SegmentTable& draw = segment_table(oak);
    for (size_t e = 0; e < kDraw.size(); ++e) {
      EXPECT_EQ(draw[e].retval, kDraw[e].segment) << oak << " symbols, entry " << e + 1;
      EXPECT_EQ(draw[e].percent, kDraw[e].percent[k]) << oak << " symbols, entry " << e + 1;
    }
    EXPECT_EQ(draw[16].percent, 1000) << "the closing entry";
  }
  EXPECT_EQ(PotIndexes, (std::array<int32_t, 4>{5, 1, 13, 9}));
  EXPECT_EQ(wheel_face(2)[6].What, 60) << "fewer than 3 symbols read the tables for 3";
}

TEST(WholeGameReturn, TheReportsReturnsAreTheLinesAndFeaturesOverTheFreeGamesShare) {
  const ParReport r = make_report({0, 1}, MathVariants::Default(), 4);
  const std::array<double, 3> mean{mean_free_games(3), mean_free_games(4), mean_free_games(5)};
  EXPECT_DOUBLE_EQ(mean[0], 30);
  EXPECT_DOUBLE_EQ(mean[1], 60);
  EXPECT_DOUBLE_EQ(mean[2], 200);
  double free_per_game = 0;
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(r.free_games_by_oak[k], mean[k], 1e-9);
    free_per_game += r.top_game.chance[k] * mean[k];
  }
  EXPECT_NEAR(r.free_games_per_game, free_per_game, 1e-12);

  // A paid game brings its free games, which bring theirs: 1 + f + f^2 + ... games in all.
  double games = 0, term = 1;
  for (int n = 0; n < 200; ++n, term *= free_per_game) games += term;
  ASSERT_EQ(r.modes.size(), 2u);
  for (const ModeReport& m : r.modes) {
    const double features = r.features.fast_per_game / m.stake_units;
    const double best = r.features.best_per_game / m.stake_units;
    EXPECT_NEAR(m.return_with_free_games, m.line_return * games, 1e-12) << m.lines_mode;
    EXPECT_NEAR(m.return_with_features, m.line_return + features, 1e-12) << m.lines_mode;
    EXPECT_NEAR(m.return_with_features_and_free_games, (m.line_return + features) * games, 1e-12)
        << m.lines_mode;
    EXPECT_NEAR(m.best_return_with_features_and_free_games, (m.line_return + best) * games, 1e-12)
        << m.lines_mode;
  }
  // The figures the machine is known by: what `brightvault sim` plays in each mode.
  EXPECT_NEAR(r.modes[0].return_with_features_and_free_games, 0.933910, 5e-7);
  EXPECT_NEAR(r.modes[1].return_with_features_and_free_games, 1.130050, 5e-7);
}

}  // namespace
}  // namespace bv::game::par

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "engine/random/random.h"
#include "src/basegame/base_game.h"
#include "src/features/reel_window.h"
#include "src/par/draw_law.h"
#include "src/par/par_report.h"
#include "src/par/triggers.h"
#include "src/rules/line_return.h"
#include "src/rules/line_wins.h"
#include "src/rules/top_game_tables.h"

namespace bv::game::par {
namespace {

using B = BaseData;
constexpr int32_t C = B::SYM_CHERRY, T = B::SYM_TEN, W = B::WILD, F = B::SYM_FEAT, L = B::SYM_LEMON,
                  X = B::SYM_BLANK;

// A machine of five short strips on the game's win table and lines.
struct Tiny {
  std::array<std::vector<int32_t>, 5> strips;
  Machine machine() const {
    Machine m = par::machine();
    for (size_t r = 0; r < 5; ++r) m.strips[r] = strips[r];
    return m;
  }
  Window window(const std::array<size_t, 5>& stops) const {
    Window w{};
    for (size_t r = 0; r < 5; ++r)
      for (size_t row = 0; row < 3; ++row)
        w[r][row] = strips[r][(stops[r] + row) % strips[r].size()];
    return w;
  }
};

const Tiny kTiny{{{{C, T, W, F}, {C, C, L, X}, {W, T, C, F}, {C, L, T, X}, {T, C, W, F}}}};

// The law by the game's own scoring of every stop of the tiny machine, one window at a time.
std::map<int32_t, uint64_t> scored_by_the_game(const Tiny& t) {
  std::map<int32_t, uint64_t> counts;
  std::array<size_t, 5> s{};
  for (s[0] = 0; s[0] < 4; ++s[0])
    for (s[1] = 0; s[1] < 4; ++s[1])
      for (s[2] = 0; s[2] < 4; ++s[2])
        for (s[3] = 0; s[3] < 4; ++s[3])
          for (s[4] = 0; s[4] < 4; ++s[4]) ++counts[score_lines(t.window(s), B::LINE1TO20).total];
  return counts;
}

TEST(LineLaw, EveryStopOfATinyMachineAgreesWithTheGamesScoring) {
  const WinLaw law = line_law(kTiny.machine(), B::LINE1TO20, 3);
  EXPECT_EQ(law.stops, 1024u);
  EXPECT_EQ(law.counts, scored_by_the_game(kTiny));
}

// Every stop of a tiny machine with both bonus symbols, scored and scanned by the game's own code:
// the wins each class of bonuses shares and the chance of each class.
TEST(LineLaw, TheWinsTheBonusesShareAgreeWithTheGamesScan) {
  constexpr int32_t G = B::SYM_TOPGAME;
  const Tiny t{{{{C, F, W, G}, {F, C, G, X}, {W, F, C, G}, {C, F, G, L}, {G, C, W, F}}}};
  std::array<double, kTriggerClasses> win{}, chance{};
  std::array<size_t, 5> s{};
  for (s[0] = 0; s[0] < 4; ++s[0])
    for (s[1] = 0; s[1] < 4; ++s[1])
      for (s[2] = 0; s[2] < 4; ++s[2])
        for (s[3] = 0; s[3] < 4; ++s[3])
          for (s[4] = 0; s[4] < 4; ++s[4]) {
            const Window w = t.window(s);
            const ReelWindow view{[&](int32_t reel, int32_t row) { return w[reel][row]; }, {}};
            const auto length = [&](int32_t symbol) {
              const int32_t n = scan_leading(view, symbol).count;
              return size_t(n >= 3 ? n - 2 : 0);
            };
            const size_t c = length(F) * 4 + length(G);
            win[c] += score_lines(w, B::LINE1TO20).total / 1024.0;
            chance[c] += 1 / 1024.0;
          }
  const WinLaw law = line_law(t.machine(), B::LINE1TO20, 2);
  const auto classes = trigger_law(t.machine());
  for (size_t c = 1; c < kTriggerClasses; ++c) {
    EXPECT_NEAR(law.win_by_trigger[c], win[c], 1e-12) << c;
    EXPECT_NEAR(classes[c], chance[c], 1e-12) << c;
  }
  EXPECT_GT(chance[3 * 4 + 3], 0) << "the fixture reaches five of both";
}

TEST(LineLaw, ABruteForceSimulationOfTheTinyMachineLandsWithinItsError) {
  const WinLaw law = line_law(kTiny.machine(), B::LINE1TO20, 2);
  Random::seed(19);
  constexpr int kSpins = 200000;
  double sum = 0, hits = 0;
  for (int n = 0; n < kSpins; ++n) {
    std::array<size_t, 5> stops{};
    for (auto& s : stops) s = size_t(Random::range(0, 4));
    const int32_t won = score_lines(kTiny.window(stops), B::LINE1TO20).total;
    sum += won;
    hits += won > 0;
  }
  EXPECT_NEAR(sum / kSpins, law.mean, 4 * law.sd / std::sqrt(kSpins));
  EXPECT_NEAR(hits / kSpins, law.hit_rate, 0.005);
}

TEST(LineLaw, MachinesWorkedOutByHand) {
  struct Case {
    const char* name;
    Tiny tiny;
    int32_t only_win;  // every stop pays this
  };
  const Case cases[] = {
      {"five wild reels: every line pays five red sevens",
       {{{{W}, {W}, {W}, {W}, {W}}}},
       20 * 5000},
      {"a blank first reel pays nothing", {{{{X}, {W}, {W}, {W}, {W}}}}, 0},
      {"cherries on three reels then blanks: three cherries a line",
       {{{{C}, {C}, {C}, {X}, {X}}}},
       20 * 10},
      {"wild, wild, wild, wild, ten: five tens, not four sevens",
       {{{{W}, {W}, {W}, {W}, {T}}}},
       20 * 250},
  };
  for (const Case& c : cases) {
    const WinLaw law = line_law(c.tiny.machine(), B::LINE1TO20, 1);
    EXPECT_EQ(law.counts, (std::map<int32_t, uint64_t>{{c.only_win, 1}})) << c.name;
  }
}

TEST(ParReport, TheGamesReportAgreesWithTheRulesOwnFigures) {
  const ParReport r = make_report({0, 1}, MathVariants::Default(), 4);
  EXPECT_NEAR(r.one_line.mean, exact_line_return().mean, 1e-12);
  ASSERT_EQ(r.modes.size(), 2u);
  EXPECT_NEAR(r.modes[0].line_return, exact_line_return().mean, 1e-12) << "twenty lines of one";
  EXPECT_NEAR(r.modes[0].lines.hit_rate, 0.261625, 1e-12);
  EXPECT_NEAR(r.modes[0].lines.sd, 61.706632, 5e-6);
  EXPECT_EQ(r.modes[1].stake_units, 25);
  EXPECT_NEAR(r.modes[1].multiplier.gc_chance, 9.0 / 36, 1e-12);
  EXPECT_GT(r.modes[1].multiplier.mean_multiplier, r.modes[1].multiplier.mean_seed)
      << "GC spins raise the multiplier before line 1 spends it";
  EXPECT_NEAR(r.free_games_per_game, exact_top_game().free_games_per_game, 1e-12);
  // The classes of what a spin starts, summed over the feature, give the top game's own law.
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(r.top_game.chance[i], exact_top_game().chance[i], 1e-12);
}

TEST(TrainTimeline, ALoadWaitsForItsCartAndACartRunsOffBeforeItIsLoadedAgain) {
  // A ride of 1 s: cart 0 is idle long before its turn (2.25 s after the third load); with a ride
  // of 10 s the turn comes first and the load waits for the cart, running off at the same moment.
  struct Case {
    double track;
    std::vector<TrainEvent> first;
  };
  const Case cases[] = {
      {1.5,
       {{0, 0, true},
        {0.48, 1, true},
        {0.96, 2, true},
        {1.0, 0, false},
        {1.48, 1, false},
        {1.96, 2, false},
        {3.21, 0, true}}},
      {15,
       {{0, 0, true},
        {0.48, 1, true},
        {0.96, 2, true},
        {10, 0, false},
        {10, 0, true},
        {10.48, 1, false},
        {10.48, 1, true}}},
  };
  for (const Case& c : cases) {
    const TrainTimeline t = train_timeline(c.track, 1.5);
    ASSERT_GE(t.events.size(), c.first.size());
    for (size_t i = 0; i < c.first.size(); ++i) {
      EXPECT_NEAR(t.events[i].at, c.first[i].at, 1e-9) << c.track << " " << i;
      EXPECT_EQ(t.events[i].cart, c.first[i].cart) << c.track << " " << i;
      EXPECT_EQ(t.events[i].load, c.first[i].load) << c.track << " " << i;
    }
    for (const TrainEvent& e : t.events) EXPECT_LT(e.at, 21) << "nothing happens once time is up";
  }
}

TEST(FeatureValues, BestPlayIsWorthAtLeastFastAutoPlayAndEqualWhereThereIsNoChoice) {
  const TrainTimeline game = game_train_timeline();
  for (int32_t oak = 3; oak <= 5; ++oak) {
    for (const auto& law : {+[](int32_t o, Play p) { return pickawin_law(o, p); },
                            +[](int32_t o, Play p) { return knockouts_law(o, p); }}) {
      const PaidLaw fast = law(oak, Play::fast_auto), best = law(oak, Play::best);
      EXPECT_GT(best.mean(), fast.mean()) << oak;
      double total = 0;
      for (double p : best.chance) total += p;
      EXPECT_NEAR(total, 1, 1e-12) << "every play pays once";
    }
    EXPECT_GT(jewel_train_law(oak, Play::best, game).mean(),
              jewel_train_law(oak, Play::fast_auto, game).mean());
    // No cart runs off within the 21 s: waiting only adds gems, so best play waits for the three
    // loads, just as fast auto-play stops at them.
    const TrainTimeline long_track = train_timeline(100, 1.5);
    EXPECT_NEAR(jewel_train_law(oak, Play::best, long_track).mean(),
                jewel_train_law(oak, Play::fast_auto, long_track).mean(), 1e-9);
  }
}

TEST(FeatureValues, PickawinThresholdsWorkedByHand) {
  // Five symbols: five gems a tray, each worth (5 + 10 + 15 + 50 + 100) / 5 = 36 on average, so
  // the last tray is worth 180, and a tray is taken ahead of it when it holds 180 or more.
  const std::vector<double> t = pickawin_thresholds(5);
  ASSERT_EQ(t.size(), 6u) << "seven trays: six can be left";
  EXPECT_NEAR(t[0], 180, 1e-9);
  EXPECT_NEAR(pickawin_law(5, Play::fast_auto).mean(), 180, 1e-9);
  for (size_t k = 1; k < t.size(); ++k)
    EXPECT_GT(t[k], t[k - 1]) << "more trays left, more to wait for";
  // Three symbols: 3 to 5 gems (4 on average) of 11.55 each.
  EXPECT_NEAR(pickawin_law(3, Play::fast_auto).mean(), 4 * 11.55, 1e-9);
}

// The multiplier's memory: line 1's pay (its win times the bumped multiplier on a GC spin) over a
// long run of games played by the chain's own rules, its spread per game measured by batches long
// beside the chain's memory, against the spread of independent games plus the chain's covariance.
TEST(MultiplierLaw, TheChainsCovarianceIsWhatALongRunOfGamesShows) {
  // Line 1 pays 20 one game in 25: the game's own law has tails too long for a run this short to
  // measure a variance.
  WinLaw line1;
  line1.counts = {{0, 24}, {20, 1}};
  line1.stops = 25;
  line1.mean = 0.8;
  line1.sd = std::sqrt(400 / 25.0 - 0.64);
  line1.hit_rate = 1 / 25.0;
  const MultiplierLaw m = multiplier_law(machine(), line1);
  std::vector<std::pair<int32_t, double>> wins;  // the line-1 law, to draw from
  for (const auto& [w, n] : line1.counts) wins.emplace_back(w, double(n) / double(line1.stops));
  const auto seeds = table_law(machine().seed_table);
  const auto draw = [](const auto& law) {
    double u = Random::unit();
    for (const auto& [v, p] : law)
      if ((u -= p) < 0) return v;
    return law.back().first;
  };
  Random::seed(5);
  constexpr int kBatches = 500, kGames = 20000;  // batches far longer than the memory
  int32_t mult = draw(seeds);
  double sum_sq = 0;
  for (int b = 0; b < kBatches; ++b) {
    double batch = 0;
    for (int g = 0; g < kGames; ++g) {
      if (mult == 0) mult = draw(seeds);
      const int32_t win = draw(wins);
      const bool gc = Random::unit() < m.gc_chance;
      if (gc) mult = std::min(mult + 1, 300);
      batch += gc ? double(win) * mult : win;
      if (gc && win > 0) mult = 0;
    }
    sum_sq += std::pow(batch - kGames * m.line1_value, 2);
  }
  const double measured = sum_sq / kBatches / kGames;  // the variance of a game's share
  const double a2 = (1 - m.gc_chance) + m.gc_chance * m.mean_square_multiplier;
  const double independent =
      (line1.sd * line1.sd + line1.mean * line1.mean) * a2 - m.line1_value * m.line1_value;
  const double exact = independent + multiplier_autocovariance(m, line1);
  EXPECT_NEAR(measured, exact, 4 * exact * std::sqrt(2.0 / kBatches));
  EXPECT_GT(std::abs(exact - independent), 4 * exact * std::sqrt(2.0 / kBatches))
      << "the run tells the chain from independent games";
}

}  // namespace
}  // namespace bv::game::par

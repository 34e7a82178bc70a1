#include "src/sim/sim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/testing.h"
#include "src/rules/base_data.h"
#include "src/rules/line_return.h"
#include "src/rules/top_game_tables.h"

namespace bv::game {
namespace {

SimOptions options(int64_t games, uint64_t seed) {
  SimOptions o;
  o.games = games;
  o.seed = seed;
  o.quiet = true;
  return o;
}

// The line wins the row counts add up to, for a bet of `bet` per line.
double line_winnings(const nlohmann::ordered_json& line, int bet) {
  double won = 0;
  for (size_t j = 0; j < BaseData::Wintable.size(); ++j) {
    won += line["row_counts"][j].get<double>() * BaseData::Wintable[j].WinValue * bet;
  }
  return won;
}

// The features' wins, for a bet of `bet` per line.
double feature_winnings(const nlohmann::ordered_json& line, int bet) {
  double won = 0;
  for (const char* feature : {"pickawin", "jewel_train", "knockouts"}) {
    for (const auto& w : line["features"][feature]["won"]) won += w.get<double>() * bet;
  }
  return won;
}

// The mean of `values` and its standard error.
std::pair<double, double> mean_and_error(const std::vector<double>& values) {
  double sum = 0, squares = 0;
  for (double v : values) sum += v;
  const double n = static_cast<double>(values.size()), mean = sum / n;
  for (double v : values) squares += (v - mean) * (v - mean);
  return {mean, std::sqrt(squares / (n - 1) / n)};
}

// Independent seeded batches: the spread of their results gives the standard error, whatever
// the correlation between the twenty lines of a game. Seeded, so a run never flakes.
TEST(Sim, TwentyLinesReturnWhatTheStripsAndTheWinTableImply) {
  const LineReturn exact = exact_line_return();
  const TopGameExpectation top = exact_top_game();
  constexpr int kBatches = 20;
  constexpr int64_t kGames = 5000;
  std::vector<double> returns, top_games, free_games_won;
  std::array<std::vector<double>, BaseData::kWinTableRows> rows;
  for (int b = 0; b < kBatches; ++b) {
    const auto line = simulate(options(kGames, 1000 + b), false);
    ASSERT_FALSE(line.contains("error")) << line.dump();
    ASSERT_EQ(line["games"], kGames);
    const int64_t free_games = line["free_games"];
    ASSERT_EQ(line["vtp"], (kGames - free_games) * 20) << "free games are not charged";
    const double won = line_winnings(line, 1);
    const double all = won + feature_winnings(line, 1);
    EXPECT_EQ(line["won"].get<double>(), all)
        << "every win is a line or a feature win: no pot in fast play";
    EXPECT_EQ(line["pc"].get<double>(),
              std::round(all * 10000.0 / ((kGames - free_games) * 20)) / 100.0);
    // Twenty lines of one unit each, free games included: per game played the line return is
    // one line's mean.
    returns.push_back(won / (kGames * 20));
    top_games.push_back(line["top_games"].get<double>() / kGames);
    free_games_won.push_back(line["free_games_won"].get<double>() / kGames);
    for (size_t j = 0; j < rows.size(); ++j) rows[j].push_back(line["row_counts"][j].get<double>());
  }
  const auto [mean, batch_error] = mean_and_error(returns);
  // Twenty batches see few of the rare big wins, so their spread is floored by what twenty
  // independent lines a game would give.
  const double lines_error = std::sqrt(exact.variance / (20.0 * kBatches * kGames));
  EXPECT_NEAR(mean, exact.mean, 5 * std::max(batch_error, lines_error));
  const auto [top_mean, top_error] = mean_and_error(top_games);
  EXPECT_NEAR(top_mean, top.top_games_per_game, 5 * top_error);
  const auto [free_mean, free_error] = mean_and_error(free_games_won);
  EXPECT_NEAR(free_mean, top.free_games_per_game, 5 * free_error);
  // The common rows, three and four of a kind, one by one.
  for (size_t j = 10; j < 30; ++j) {
    const auto [count, count_error] = mean_and_error(rows[j]);
    EXPECT_NEAR(count, exact.row_probability[j] * 20 * kGames, 5 * count_error + 1) << "row " << j;
  }
}

TEST(Sim, SameSeedSameRunAndTheStatisticsFileIsWritten) {
  testing::TempDir dir;
  SimOptions o = options(3000, 11);
  o.lines = 1;
  o.bet = 2;
  o.print_file = (dir.path() / "stats.txt").string();
  const auto first = simulate(o, false);
  o.print_file.clear();
  const auto second = simulate(o, false);
  ASSERT_FALSE(first.contains("error")) << first.dump();
  const int64_t paid = 3000 - first["free_games"].get<int64_t>();
  EXPECT_EQ(first["vtp"], paid * 3 * 25) << "bet 3 on twenty lines and the sixth reel";
  EXPECT_EQ(first["won"], second["won"]);
  EXPECT_EQ(first["row_counts"], second["row_counts"]);
  std::ifstream stats(dir.path() / "stats.txt");
  const std::string text((std::istreambuf_iterator<char>(stats)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("**************Summary**************"), std::string::npos);
  EXPECT_NE(text.find("003000 TOTVTP="), std::string::npos) << "the last game's line, paid or free";
  EXPECT_NE(text.find("FreeGames= " + std::to_string(first["free_games"].get<int64_t>())),
            std::string::npos);
  EXPECT_NE(text.find("TopGames "), std::string::npos);
}

nlohmann::ordered_json without_times(nlohmann::ordered_json line) {
  line.erase("seconds");
  line.erase("games_per_second");
  return line;
}

// Each job is its own process on its own seed stream; the figures are the exact sum of what the
// same jobs give one at a time, and the same seed and jobs give the same figures.
TEST(SimJobs, JobsAreSummedExactlyAndRepeat) {
  SimOptions o = options(40001, 23);
  const auto line = simulate_jobs(o, 3, false);
  ASSERT_FALSE(line.contains("error")) << line.dump();
  EXPECT_EQ(without_times(simulate_jobs(o, 3, false)), without_times(line));
  SimTally sum;
  for (int job = 0; job < 3; ++job) {
    SimTally figures;
    const int64_t games = 40001 / 3 + (job < 40001 % 3 ? 1 : 0);
    const auto error = simulate_job(
        o, games, job_seed(23, job), [](const SimTally&) { return true; }, figures);
    ASSERT_FALSE(error.contains("error")) << error.dump();
    sum += figures;
  }
  nlohmann::ordered_json expected{{"math_variant", "default"}};
  expected.update(sum.Results());
  expected["jobs"] = 3;
  expected["seed"] = 23;
  EXPECT_EQ(without_times(line), expected);
  EXPECT_EQ(line["games"], 40001);
  EXPECT_EQ(job_seed(23, 0), 23u) << "one job plays the run's own seed";
}

// A precision stops on the first whole round of batches whose interval is within it, whichever
// job ran faster: a multiple of the jobs' batches, the same on every run.
TEST(SimJobs, APrecisionStopsOnAWholeRoundOfBatches) {
  SimOptions o;
  o.seed = 5;
  o.quiet = true;
  o.precision = 0.05;
  const auto line = simulate_jobs(o, 2, false);
  ASSERT_FALSE(line.contains("error")) << line.dump();
  const int64_t games = line["games"];
  EXPECT_EQ(games % (2 * kSimBatchGames), 0) << games;
  EXPECT_LE(line["pc_half_width"].get<double>(), 5.0);
  EXPECT_EQ(without_times(simulate_jobs(o, 2, false)), without_times(line));
}

// The same seed plays the same games under another variant: with twenty lines the reels and the
// bonuses draw alike, and variant 92 pays only three tens less (8 instead of 10).
TEST(Sim, AVariantPlaysItsOwnTables) {
  SimOptions o = options(20000, 23);
  const auto original = simulate(o, false);
  o.variant = "92";
  const auto variant = simulate(o, false);
  ASSERT_FALSE(variant.contains("error")) << variant.dump();
  EXPECT_EQ(original["math_variant"], "default");
  EXPECT_EQ(variant["math_variant"], "92");
  EXPECT_EQ(variant["row_counts"], original["row_counts"]);
  EXPECT_EQ(variant["features"], original["features"]);
  const int64_t tens = original["row_counts"][29].get<int64_t>();
  EXPECT_GT(tens, 0);
  EXPECT_EQ(original["won"].get<int64_t>() - variant["won"].get<int64_t>(), tens * 2);
}

TEST(SimOptions, BadArgumentsAreNamed) {
  const char* argv[] = {"sim", "--games", "x", "--lines",     "2",   "--bet", "6", "--jobs",
                        "0",   "--print", "f", "--precision", "1.5", "--what"};
  const SimOptions o = parse_sim_options(14, argv);
  ASSERT_EQ(o.errors.size(), 6u);
  EXPECT_EQ(o.errors[0], "--games needs a number of games");
  EXPECT_EQ(o.errors[3], "--jobs needs a number of jobs from 1 to 1024");
  EXPECT_EQ(o.errors[5], "unknown argument --what");
  const char* variant[] = {"sim", "--variant", "93"};
  EXPECT_EQ(parse_sim_options(3, variant).errors,
            std::vector<std::string>{"--variant needs one of default, 92, 96"});
}

}  // namespace
}  // namespace bv::game

#pragma once
// `brightvault sim`: the developer fast auto-play. The real game scene runs headless in a fresh
// temporary data folder (never the player's save) with BaseGame::InFastAuto on, frame by frame
// and drawing nothing, until the asked number of games has ended; then one JSON line of results.
//   brightvault sim [--games N] [--lines 0|1] [--bet INDEX] [--variant NAME] [--seed S]
//                   [--jobs N] [--precision P] [--print FILE] [--quiet]
// With several jobs each is a process of its own on its own seed stream (job 0 plays `--seed`
// itself), their counts summed exactly; the same seed and jobs give the same figures. The run
// stops at `--games` or once the return's 95 % interval is within ±P, whichever comes first.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "src/sim/sim_tally.h"

namespace bv::game {

struct SimOptions {
  std::optional<int64_t> games;    // 1000 unless a precision is asked for
  int32_t lines = 0;               // the line choice: 0 twenty lines, 1 with the sixth reel
  int32_t bet = 0;                 // the bet index, 0 to 5
  std::string variant{"default"};  // the return variant (math_variant) the games play
  std::optional<uint64_t> seed;
  int jobs = 0;                     // 0: one per core
  std::optional<double> precision;  // the interval's half-width to stop at, a fraction (0.001)
  std::string print_file;           // the statistics file goes here when set (one job only)
  bool quiet = false;
  std::vector<std::string> errors;
};

SimOptions parse_sim_options(int argc, const char* const* argv);

class BaseGame;

// The game scene set up as the simulator plays it, on a scratch folder of its own: fast
// auto-play, nothing drawn or heard, meters and statistics held in memory until written.
// Ending it writes them and resets every static for the next.
class SimGame {
 public:
  SimGame(const SimOptions& options, std::optional<uint64_t> seed);
  ~SimGame();
  SimGame(const SimGame&) = delete;
  SimGame& operator=(const SimGame&) = delete;

  // Null when the folder or the scene could not be made.
  BaseGame* game() const { return game_; }
  const std::string& error() const { return error_; }
  void Step();
  // Everything held in memory into the stores, and the stores saved.
  void WriteFigures();
  // The game's quit (once): the statistics file is closed, the figures written.
  void Quit();
  // Where the statistics file goes (with InPrint).
  std::filesystem::path StatisticsFile() const;

 private:
  std::filesystem::path folder_;
  bool quit_ = false;
  BaseGame* game_ = nullptr;
  std::string error_;
};

// Games between a job's reports: a batch of the interval, and the unit of stopping.
constexpr int64_t kSimBatchGames = 16384;

// One job: plays `games` games (as many as the game's totals hold when none) with `seed` (when
// set) on this process's game, calling `batch` with its running figures after every
// kSimBatchGames games and once at the end (the last batch may be shorter); `batch` returning
// false stops it there. `figures` are those of the last call; the line returned is empty or
// holds the "error".
using SimBatch = std::function<bool(const SimTally&)>;
nlohmann::ordered_json simulate_job(const SimOptions& options, std::optional<int64_t> games,
                                    std::optional<uint64_t> seed, const SimBatch& batch,
                                    SimTally& figures);

// Job `job`'s seed: job 0 plays the run's own seed, so one job repeats a run of old.
uint64_t job_seed(uint64_t seed, int job);

// The whole run on this process, one job: the results line with "seconds" and
// "games_per_second". `progress` shows a running line on stderr.
nlohmann::ordered_json simulate(const SimOptions& options, bool progress);

// The whole run in `jobs` processes forked from this one (which must have no other threads).
nlohmann::ordered_json simulate_jobs(const SimOptions& options, int jobs, bool progress);

// The tool's entry: argv from "sim" on. 0 on success, 2 for bad arguments.
int run_sim(int argc, const char* const* argv);

}  // namespace bv::game

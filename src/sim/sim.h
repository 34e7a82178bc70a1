#pragma once
// `brightvault sim`: the developer fast auto-play. The real game scene runs headless in a fresh
// temporary data folder (never the player's save) with BaseGame::InFastAuto on, frame by frame
// without drawing, until the asked number of games has ended; then one JSON line of results.
//   brightvault sim --games N [--lines 0|1] [--bet INDEX] [--variant NAME] [--seed S]
//                   [--print FILE] [--quiet]
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace bv::game {

struct SimOptions {
  int64_t games = 1000;
  int32_t lines = 0;               // the line choice: 0 twenty lines, 1 with the sixth reel
  int32_t bet = 0;                 // the bet index, 0 to 5
  std::string variant{"default"};  // the return variant (math_variant) the games play
  std::optional<uint64_t> seed;
  std::string print_file;  // the statistics file goes here when set
  bool quiet = false;
  std::vector<std::string> errors;
};

SimOptions parse_sim_options(int argc, const char* const* argv);

// Runs the games and gives the results line ("games", "vtp", "won", "pc", "free_games",
// "row_counts", "seconds", "games_per_second"). `progress` shows a running line on stderr.
nlohmann::ordered_json simulate(const SimOptions& options, bool progress);

// The tool's entry: argv from "sim" on. 0 on success, 2 for bad arguments.
int run_sim(int argc, const char* const* argv);

}  // namespace bv::game

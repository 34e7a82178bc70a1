#pragma once
// The simulator's figures as plain numbers: what one run of the game has counted so far, and the
// sum of several runs. Trivially copyable, so a job in another process sends it as it is.
// The return's 95 % interval comes from batch means: each batch of games is one sample of
// (won, staked), so the free games and features a game starts stay inside their batch.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "src/rules/base_data.h"

namespace bv::game {

class BaseGame;

struct SimTally {
  using ByLength = std::array<int64_t, 3>;
  struct Feature {
    ByLength plays{}, won{};
  };

  int64_t games = 0, vtp = 0, won = 0, free_games = 0, top_games = 0, free_games_won = 0;
  std::array<int64_t, BaseData::kWinTableRows> rows{};
  int64_t selects = 0;
  Feature pickawin, jewel_train, knockouts;
  // The batches so far and the sums their interval needs.
  int64_t batches = 0;
  double won_squares = 0, staked_squares = 0, won_by_staked = 0;
  // Set by a job that stopped with the game cycle stuck.
  bool stuck = false;

  // The game's own counters as they stand (the batches are the caller's).
  static SimTally Read(const BaseGame& game);
  // One more batch: what was won and staked since `before`.
  void AddBatch(const SimTally& before);
  SimTally& operator+=(const SimTally& other);

  // The return as a fraction of the stake, and the half-width of its 95 % interval (none before
  // there are enough batches to judge the spread).
  double Return() const;
  std::optional<double> HalfWidth() const;

  // The results line: "games", "vtp", "won", "pc", "free_games", "top_games",
  // "free_games_won", "row_counts", "features", then "pc_half_width" (percent, when known).
  nlohmann::ordered_json Results() const;
};

}  // namespace bv::game

#pragma once
// The developer statistics of the features and the top game. The features count their plays and
// wins here as they sit below the base game, which reports them (BaseGame keeps the game's own
// names for them as aliases).
#include <array>
#include <cstdint>

#include "engine/core/statics.h"

namespace bv::game {

struct FeatureStatistics {
  using ByLength = std::array<int32_t, 3>;  // by trigger length 3, 4, 5

  static inline int32_t auto_featwin = 0, auto_features = 0, auto_TopGames = 0;
  // H plays, W total win, A the average win per play.
  static inline ByLength auto_KnockoutH{}, auto_KnockoutW{}, auto_KnockoutA{}, auto_PickaWinH{},
      auto_PickaWinW{}, auto_PickaWinA{}, auto_JewelTrainH{}, auto_JewelTrainW{},
      auto_JewelTrainA{}, auto_TopGameH{}, auto_TopGameW{}, auto_TopGameA{};

  // One paid play of `oak` symbols into one feature's three counters (H counted at the start).
  static void RecordWin(ByLength& H, ByLength& W, ByLength& A, int32_t oak, int32_t win) {
    const auto i = static_cast<size_t>(oak - 3);
    auto_featwin += win;
    W[i] += win;
    A[i] = H[i] > 0 ? W[i] / H[i] : 0;
  }

  static void reset() {
    auto_featwin = auto_features = auto_TopGames = 0;
    for (auto* stats : {&auto_KnockoutH, &auto_KnockoutW, &auto_KnockoutA, &auto_PickaWinH,
                        &auto_PickaWinW, &auto_PickaWinA, &auto_JewelTrainH, &auto_JewelTrainW,
                        &auto_JewelTrainA, &auto_TopGameH, &auto_TopGameW, &auto_TopGameA}) {
      stats->fill(0);
    }
  }
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game

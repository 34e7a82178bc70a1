#pragma once
// PlayLimits: the player's responsible-play limits, each 0 for off (the default): a reality check
// every so many minutes, and the three that stop auto-play (a number of games, a loss over the
// session, a single win above a value). The configuration gives each its value until the player
// chooses one in the options panel; that choice is kept in the plain settings store and wins from
// then on. Values are read once per launch (Load) so the checks before each game cost nothing.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/statics.h"

namespace bv::game {

enum class Limit { RealityCheckMinutes, AutoGames, AutoLossLimit, AutoWinAbove };

class PlayLimits {
 public:
  static constexpr size_t kCount = 4;
  static constexpr const char* kStoppedGames = "AUTO OFF: GAME LIMIT";
  static constexpr const char* kStoppedLoss = "AUTO OFF: LOSS LIMIT";
  static constexpr const char* kStoppedWin = "AUTO OFF: WIN LIMIT";

  // From the configuration (the front end fills them in before the game scene starts).
  static inline std::array<int32_t, kCount> configured{};

  // The value in force: the player's stored choice, else the configuration's.
  static int32_t Get(Limit limit);
  // The options panel's press: the next larger of the limit's choices, off after the largest.
  static void Next(Limit limit);
  // Its line on the options panel: "LOSS LIMIT: 100", "LOSS LIMIT: OFF".
  static std::string Text(Limit limit);
  // The settings-store key of the player's choice, and the console's name of the limit.
  static const char* Key(Limit limit);
  static const char* Name(Limit limit);

  // Why auto-play must stop before its next game, or null: `games` auto games played since it
  // was switched on, the session's `net` (won minus staked) and the `stake` the game would take.
  // The loss limit stops the first game whose stake would take the loss past it.
  static const char* StopBeforeGame(int32_t games, int64_t net, int32_t stake);
  // Why auto-play must stop after a game that won `win`, or null.
  static const char* StopAfterWin(int32_t win);

  static void reset() { loaded_ = false; }
  static inline const StaticReset registered_reset{&reset};

 private:
  static void load();
  static inline std::array<int32_t, kCount> values_{};
  static inline bool loaded_ = false;
};

}  // namespace bv::game

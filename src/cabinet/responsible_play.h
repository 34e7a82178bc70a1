#pragma once
// ResponsiblePlay: the limits that stop auto-play (a number of games, a loss over the session, a
// single win above a value) and the reality check that interrupts play every so many minutes
// with the session's time and net position. Limits are checked before each auto game takes its
// stake and after each game that won; a stop says why on the banner until the next game starts.
// The auto-play switch itself is the game's: each call that may stop it takes it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/routine.h"

namespace bv::game {

class ResponsiblePlay {
 public:
  static constexpr const char* kRealityCheckTitle = "Reality check";
  static constexpr const char* kRealityCheckStop = "Stop";
  static constexpr const char* kRealityCheckGoOn = "Go on";
  static constexpr const char* kStoppedByRealityCheck = "AUTO PLAY STOPPED";

  int32_t AutoGames = 0;          // games auto-play has started since it was switched on
  std::string AutoPlayStopped;    // why a limit stopped auto-play, until the next game starts
  std::function<void()> on_stop;  // after each stop: the owner says the way on

  // Auto-play switched on: its games are counted from 0 and the last stop's note goes.
  void AutoPlayOn();
  // Before an auto game that would take `stake`: true (and the game counted) unless a limit
  // stops auto-play.
  bool AutoGameMayStart(bool& auto_play, int32_t stake);
  // After a game that won `win`: the win limit.
  void CheckAutoWinLimit(bool& auto_play, int32_t win);
  // Auto-play off, and the banner says why.
  void StopAutoPlay(bool& auto_play, const char* why);
  // A game starts, or auto-play again: the last stop's note goes.
  void ClearAutoPlayStopped();
  // Between games: whether the reality check is due (the flow waits for it meanwhile).
  static bool RealityCheckDue();
  // The box itself. `auto_play` is its owner's switch, which outlives the routine.
  Routine RealityCheck(bool* auto_play);
};

}  // namespace bv::game

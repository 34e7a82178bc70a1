/*
 * Measures play as differences: Begin notes the clock and the ledger's running totals, and later
 * queries subtract those from the present values. Before Begin, the time and both totals read 0
 * and no reality check is due. Asking whether a check is due does not restart its interval;
 * RestartRealityCheck does.
 */
#include "src/record/session.h"

#include <cmath>

#include "engine/core/clock.h"
#include "src/core/cs_format.h"
#include "src/record/game_in_progress.h"
#include "src/record/play_limits.h"

namespace bv::game {

void Session::Begin() {
  if (begun_) return;
  begun_ = true;
  start_ = last_check_ = Time::time();
  const GameRecord& ledger = GameInProgress::Get();
  // A game this launch resumes is played in this session, its stake too.
  const bool resumed_stake = ledger.in_progress() && !ledger.free_game;
  // With 120 staked in all and a resumed stake of 20, the baseline is 100, so Staked() starts at
  // 20.
  staked_before_ = ledger.staked - (resumed_stake ? ledger.stake : 0);
  banked_before_ = ledger.banked;
}

double Session::Seconds() {
  return begun_ ? Time::time() - start_ : 0;
}

int64_t Session::Staked() {
  return begun_ ? GameInProgress::Get().staked - staked_before_ : 0;
}

int64_t Session::Won() {
  return begun_ ? GameInProgress::Get().banked - banked_before_ : 0;
}

std::string Session::Clock() {
  return Clock(static_cast<int64_t>(std::floor(Seconds())));
}

std::string Session::Clock(int64_t seconds) {
  // 3723 seconds give 1 hour, 62 % 60 = 2 minutes and 3 seconds, shown as "1:02:03".
  const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  if (h > 0) return format("{0}:{1:00}:{2:00}", h, m, s);
  return format("{0:00}:{1:00}", m, s);
}

std::string Session::Signed(int64_t value) {
  return (value > 0 ? "+" : "") + std::to_string(value);
}

bool Session::RealityCheckDue() {
  const int32_t minutes = PlayLimits::Get(Limit::RealityCheckMinutes);
  return begun_ && minutes > 0 && Time::reached(last_check_ + 60.0 * minutes);
}

void Session::RestartRealityCheck() {
  last_check_ = Time::time();
}

std::string Session::RealityCheckText() {
  return format("You have played for {0}.\nWon {1}, staked {2}: net {3}.", Clock(), Won(), Staked(),
                NetText());
}

}  // namespace bv::game

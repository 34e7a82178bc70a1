#include "src/basegame/game_recovery.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "src/basegame/base_reels.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/total_bet.h"
#include "src/cabinet/win.h"
#include "src/core/cycle_flags.h"
#include "src/core/d.h"
#include "src/core/developer_switches.h"
#include "src/core/gen.h"
#include "src/extras/gc_multiplier.h"
#include "src/record/game_in_progress.h"

namespace bv::game {
namespace {

constexpr const char* kResumedText = "GAME RESUMED";

// What the sixth reel's line 1 of the pending spin is multiplied by: the bumped multiplier when
// the GC symbol lands on that reel's middle row (as the win routines pay it), else 1.
int32_t pending_line1_multiplier() {
  if (!Lines::Reel6Active || !BaseData::matches(BaseReels::GetSymbol(5, 1), BaseData::SYM_GC))
    return 1;
  return std::min(GCMultiplier::ValueGet() + 1, GCMultiplier::kLimit);
}

// What the pending spin pays: the lines, and with the sixth reel line 1, multiplied.
int32_t pending_spin_win(int32_t line1_multiplier) {
  const int32_t bet = Bet::ValueGet();
  int64_t win = int64_t{BaseReels::win_analysis(Lines::LinesGetMask())} * bet;
  if (Lines::Reel6Active)
    win += int64_t{BaseReels::win_analysis(BaseData::LINE1)} * bet * line1_multiplier;
  return static_cast<int32_t>(std::min<int64_t>(win, GameMeters::kMoneyLimit));
}

}  // namespace

GameRecord GameRecovery::SpinRecord() {
  GameRecord game;
  game.phase = FlowState::SPINNING;
  game.stops = BaseReels::Stops();
  game.bet_index = Bet::GetIndex();
  game.lines_idx = Lines::GetIndex();
  game.bet = Bet::ValueGet();
  game.lines_mask = Lines::LinesGetMask();
  game.sixth_reel = Lines::Reel6Active;
  game.gc_multiplier = GCMultiplier::ValueGet();
  game.gc_applied = pending_line1_multiplier();
  game.drawn_win = pending_spin_win(game.gc_applied);
  // The wall clock is for the recall of finished games, which fast auto-play's are not.
  game.started = DeveloperSwitches::InFastAuto ? 0 : static_cast<int64_t>(Time::utc_seconds());
  game.before = GameMeters::Stored();
  return game;
}

void GameRecovery::ReelWinsPaid() {
  MeterChange change;
  GameInProgress::SetWin(change, Win::ValueGet());
  GameInProgress::SetPhase(change, FlowState::DOFEATURE1);
}

void GameRecovery::GambleOffered() {
  MeterChange change;
  GameInProgress::SetWin(change, Win::ValueGet());
  GameInProgress::SetPhase(change, FlowState::GAMBLEORNOT);
}

void GameRecovery::BankPendingWin(MeterChange& change) {
  const GameRecord& game = GameInProgress::Get();
  const int32_t pending = game.phase == FlowState::GAMBLING ? game.gamble_stake : game.win;
  if (Bank::instance && pending > 0) {
    const int32_t before = Bank::ValueGet();
    GameInProgress::AddBanked(change, change.adjust(*Bank::instance, pending) - before);
  }
  GameInProgress::SetWin(change, 0);
  GameInProgress::SetGambleStake(change, 0);
  GameInProgress::SetPhase(change, FlowState::TMNATE);
}

void GameRecovery::EndGame() {
  if (!GameInProgress::InProgress()) return;
  MeterChange change;
  GameInProgress::End(change);
}

void GameRecovery::SettleOnQuit() {
  switch (GameInProgress::Get().phase) {
    case FlowState::GAMBLEORNOT:
    case FlowState::GAMBLING: {
      // The win is counted: quitting collects it, as Start would.
      MeterChange change;
      BankPendingWin(change);
      GameInProgress::End(change);
      Gen::Flow = FlowState::TMNATE;
      break;
    }
    default:
      // Anything earlier resumes at the next launch with its stored outcome.
      break;
  }
}

Routine GameRecovery::ResumeGame() {
  FlowHold hold("game_resume");
  co_await next_frame();  // the meters, the reels and the choice have started by then
  const GameRecord game = GameInProgress::Get();
  D::logx("Resuming game {0} in {1}", game.game, flow_state_name(game.phase));
  if (game.bet_index >= 0 && game.bet_index < Bet::kEntries) Bet::SetIndex(game.bet_index);
  Lines::SetIndex(game.lines_idx);
  TotalBet::ValueUpdate();
  BaseReels::PlaceReels(game.stops);
  // The resumed part lights what it takes (the count its Start, a feature its own).
  Buttons::ButtonsOff();
  CommsLine::SetText(kResumedText);
  switch (game.phase) {
    case FlowState::STDONE:
    case FlowState::SPINNING:
    case FlowState::REELWIN: {
      // The reel wins are paid again from nothing, from the multiplier the spin started with.
      MeterChange change;
      if (GCMultiplier::instance) change.set(*GCMultiplier::instance, game.gc_multiplier);
      if (Win::instance) change.set(*Win::instance, 0);
      Gen::Flow = FlowState::REELWIN;
      break;
    }
    case FlowState::GAMBLING: {
      // The board is not rebuilt: what the gamble stood at (its drawn card settled) is banked.
      MeterChange change;
      BankPendingWin(change);
      Gen::Flow = FlowState::TMNATE;
      break;
    }
    case FlowState::TMNATE:
      Gen::Flow = FlowState::TMNATE;
      break;
    default: {
      // Features and the gamble offer resume with the win the record holds.
      MeterChange change;
      if (Win::instance) change.set(*Win::instance, game.win);
      Gen::Flow = game.phase == FlowState::GAMBLEORNOT ? FlowState::GAMBLEINIT : game.phase;
      break;
    }
  }
}

}  // namespace bv::game

// Interrupted-game recovery. The outcome of a spin (every reel's stop, the choice it is played
// with, the GC multiplier it starts from and what it pays) is stored as the game in progress in
// the same save that takes the stake, before a reel moves. Each later step of the cycle moves
// the record on in the save of the money it goes with. A launch that finds a game in progress
// (a quit, a crash or a power cut) puts the outcome back on the reels and completes the game
// from where it stood: the win counted again from nothing, never drawn again, never paid twice.
#include <algorithm>

#include "engine/core/clock.h"
#include "src/basegame/base_game.h"
#include "src/basegame/base_reels.h"
#include "src/basegame/statistics.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/total_bet.h"
#include "src/cabinet/win.h"
#include "src/core/d.h"
#include "src/extras/free_games.h"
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

void BaseGame::DecrementCredit() {
  ++auto_gamenum;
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
  game.started = InFastAuto ? 0 : static_cast<int64_t>(Time::utc_seconds());
  game.before = GameMeters::Stored();
  MeterChange change;
  if (!free_games_left()) {
    game.stake = InFastAuto ? 0 : TotalBet::ValueGet();
    if (Credit::instance) change.adjust(*Credit::instance, -game.stake);
    auto_vtp += TotalBet::ValueGet();
    statistic("   {0:000000}", auto_gamenum);
  } else {
    game.free_game = true;
    ++auto_freegames;
    if (FreeGames::instance && change.adjust(*FreeGames::instance, -1) <= 0) Sounds::StopMUS();
    statistic("FG {0:000000}", auto_gamenum);
  }
  GameInProgress::Begin(change, std::move(game));
}

void BaseGame::record_reel_wins_paid() {
  MeterChange change;
  GameInProgress::SetWin(change, Win::ValueGet());
  GameInProgress::SetPhase(change, FlowState::DOFEATURE1);
}

void BaseGame::record_gamble_offer() {
  MeterChange change;
  GameInProgress::SetWin(change, Win::ValueGet());
  GameInProgress::SetPhase(change, FlowState::GAMBLEORNOT);
}

void BaseGame::bank_pending_win(MeterChange& change) {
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

void BaseGame::end_game_record() {
  if (!GameInProgress::InProgress()) return;
  MeterChange change;
  GameInProgress::End(change);
}

void BaseGame::settle_on_quit() {
  switch (GameInProgress::Get().phase) {
    case FlowState::GAMBLEORNOT:
    case FlowState::GAMBLING: {
      // The win is counted: quitting collects it, as Start would.
      MeterChange change;
      bank_pending_win(change);
      GameInProgress::End(change);
      Gen::Flow = FlowState::TMNATE;
      break;
    }
    default:
      // Anything earlier resumes at the next launch with its stored outcome.
      break;
  }
}

Routine BaseGame::ResumeGame() {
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
      bank_pending_win(change);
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

// The reel-win routine: the GC bump, each winning line lit for 1.2 s (0.4 s in quick play) while
// its win is added to the win meter, and with the sixth reel line 1 paid on its own, multiplied
// when the GC symbol landed. Also the reseed of the GC multiplier at a game start. In fast
// auto-play nothing is shown and no step waits longer than one frame. Start, lit while the wins are
// shown, cuts the presentation short: the lines left are paid in the same frame.
#include "engine/core/clock.h"
#include "src/basegame/base_game.h"
#include "src/basegame/base_reels.h"
#include "src/basegame/game_recovery.h"
#include "src/basegame/statistics.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/options.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/win.h"
#include "src/core/cs_format.h"
#include "src/core/cycle_flags.h"
#include "src/core/developer_switches.h"
#include "src/extras/gc_multiplier.h"
#include "src/rules/math_variant.h"

namespace bv::game {
namespace {

constexpr double kLineSeconds = 1.2;
constexpr double kLine1Seconds = 1.0;
// Quick play shows each line for a third of the time.
constexpr double kQuickLineShare = 1.0 / 3;

double line_seconds(double seconds) {
  return Options::QuickPlay() ? seconds * kQuickLineShare : seconds;
}
constexpr double kGCWonSeconds = 1.0, kGCPanelSeconds = 3.2;
constexpr double kBumpFlashSeconds = 0.4, kBumpSeconds = 0.973;
constexpr double kReseedStepSeconds = 0.1;
constexpr float kBlink = 0.1f;
constexpr float kLine1Pitch = 0.7f;

// The row of the first line from `from` that paid in the last analysis, or -1.
int32_t next_paying_line(int32_t from) {
  for (int32_t a = from; a < BaseData::BASEGAMEMAXLINES; ++a) {
    if (BaseReels::bgwinsfound[static_cast<size_t>(a)] != 0) return a;
  }
  return -1;
}

BaseData::WinTable_Struct& counted_row(int32_t line) {
  auto& row = BaseData::Wintable[static_cast<size_t>(
      BaseReels::bgwinsfound[static_cast<size_t>(line)] - 1)];
  ++row.Count;
  return row;
}

}  // namespace

void BaseGame::light_emitters(int32_t line, int32_t row_index) {
  if (DeveloperSwitches::InFastAuto) return;
  const auto& row = BaseData::Wintable[static_cast<size_t>(row_index)];
  for (int32_t reel = 0; reel < BaseData::BASEGAMEREELS_COUNT; ++reel) {
    if ((row.WinMask & (BaseData::RL1 << reel)) != 0)
      light_cell(reel, BaseData::winline_offsets[line][reel]);
  }
}

void BaseGame::light_cell(int32_t reel, int32_t row) {
  auto* emitter = appparticle[static_cast<size_t>(row)][static_cast<size_t>(reel)].get();
  if (!emitter) return;
  emitter->MainTex =
      BaseReels::GetHLSymbolImage(BaseData::image_of(BaseReels::GetSymbol(reel, row)));
  emitter->Play();
}

Routine BaseGame::_ReelWin() {
  FlowHold hold("line_wins");
  GCOnline = false;
  if (Lines::Reel6Active &&
      BaseData::matches(BaseReels::ReelData[5].PredTop[2], BaseData::SYM_GC)) {
    GCOnline = true;
    co_await GCMultiplierBump();
  }
  WinVal = BaseReels::win_analysis(Lines::LinesGetMask()) * Bet::ValueGet();
  win_presentation.PresentationStarts();
  const bool cuttable = !DeveloperSwitches::InFastAuto && (WinVal > 0 || Lines::Reel6Active);
  if (cuttable) Buttons::Flash(Button::Start, FlashState::LIT);
  if (WinVal > 0) {
    nextwinline = 0;
    nextwintime = Time::time();
    do {
      if (!DeveloperSwitches::InFastAuto && !win_presentation.StartCutsShort())
        co_await next_frame();
    } while (!HighlightWins(nextwinline));
  }
  if (Lines::Reel6Active) {
    WinVal = BaseReels::win_analysis(BaseData::LINE1) * Bet::ValueGet();
    if (WinVal > 0) co_await HighlightLine1Win(WinVal);
  }
  if (cuttable) Buttons::Flash(Button::Start, FlashState::OFF);
  GameRecovery::ReelWinsPaid();
}

bool BaseGame::HighlightWins(int32_t winline) {
  if (!Time::reached(nextwintime) && !win_presentation.StartCutsShort()) return false;
  if (winline == -1) {
    Lines::Highlight(lastwinline, false);
    return true;
  }
  nextwintime = Time::time() + (DeveloperSwitches::InFastAuto ? 0 : line_seconds(kLineSeconds));
  Lines::Highlight(lastwinline, false);
  const int32_t a = next_paying_line(winline);
  if (a < 0) return true;  // nothing (more) paid: only when the analysis found no win
  const int32_t j = BaseReels::bgwinsfound[static_cast<size_t>(a)] - 1;
  counted_row(a);
  Lines::Highlight(a, true, BaseData::Wintable[static_cast<size_t>(j)].WinMask);
  lastwinline = a;
  Sounds::PlaySFX(Sfx_Winsounds[0], static_cast<float>(numwinninglines + 1) / 20.0f + 0.6f);
  ++numwinninglines;
  const int32_t w = BaseReels::GetWinVal(a) * Bet::ValueGet();
  if (!DeveloperSwitches::InFastAuto) CommsLine::Say(format("Line {0} pays {1}", a + 1, w));
  Win::BringToFront();
  Win::ValueAdj(w);
  auto_reelwin += w;
  light_emitters(a, j);
  nextwinline = next_paying_line(a + 1);
  return false;
}

Routine BaseGame::HighlightLine1Win(int32_t winval) {
  FlowHold hold("line1_win");
  const int32_t row = BaseReels::bgwinsfound[0] - 1;
  if (!GCOnline) Lines::Highlight(0, true, BaseData::Wintable[static_cast<size_t>(row)].WinMask);
  light_emitters(0, row);
  counted_row(0);
  if (!GCOnline) {
    if (!DeveloperSwitches::InFastAuto) CommsLine::Say(format("Line 1 pays {0}", WinVal));
    Win::BringToFront();
    Win::ValueAdj(WinVal);
    auto_reelwin += WinVal;
    Sounds::PlaySFX(Sfx_Winsounds[0], kLine1Pitch);
    if (DeveloperSwitches::InFastAuto) {
      co_await next_frame();
    } else {
      co_await win_presentation.WaitUnlessCutShort(line_seconds(kLine1Seconds));
    }
    Lines::Highlight(0, false);
    co_return;
  }
  const int32_t m = GCMultiplier::ValueGet();
  WinVal = m * winval;
  Win::BringToFront();
  if (GCMultiplier::instance && Win::instance) {
    // The multiplier is spent and the win paid in one write of the store.
    MeterChange change;
    change.set(*GCMultiplier::instance, 0, false);
    change.adjust(*Win::instance, WinVal);
  }
  statistic(" GC {0}", WinVal);
  if (!DeveloperSwitches::InFastAuto) CommsLine::Say(format("GC x{0}: line 1 pays {1}", m, WinVal));
  Win::Flash(kBlink, true);
  Sounds::PlaySFX(Sfx_gcwon);
  if (!DeveloperSwitches::InFastAuto) co_await win_presentation.WaitUnlessCutShort(kGCWonSeconds);
  GCMultiplier::DoGCWonAnim(winval, m, WinVal);
  if (DeveloperSwitches::InFastAuto) {
    co_await next_frame();
  } else {
    co_await win_presentation.WaitUnlessCutShort(kGCPanelSeconds);
  }
  Win::Flash(0, false);
  GCMultiplier::ValueUpdate();  // the spent multiplier: 0 until the next reseed
}

Routine BaseGame::GCMultiplierBump() {
  if (DeveloperSwitches::InFastAuto) {
    GCMultiplier::ValueAdj(1);
    co_return;
  }
  Sounds::PlaySFX(Sfx_dingding);
  GCMultiplier::Flash(kBlink, true);
  co_await seconds(kBumpFlashSeconds);
  GCMultiplier::Flash(0, false);
  GCMultiplier::ValueAdj(1);
  Sounds::PlaySFX(Sfx_gcadd);
  co_await seconds(kBumpSeconds);
}

Routine BaseGame::ReseedGCMultiplier() {
  FlowHold hold("gc_reseed");
  const int32_t v = Control::tabledec(MathVariants::InForce().seed_table);
  GCMultiplier::ValueSetNOSHOW(v);
  Sounds::PlaySFX(Sfx_reseed);
  // Fast auto-play runs without waits: the count on the display is skipped.
  for (int32_t shown = 0; shown <= v && !DeveloperSwitches::InFastAuto; ++shown) {
    GCMultiplier::ValueShowTemp(shown);
    co_await seconds(kReseedStepSeconds);
  }
  Sounds::StopSFX();
  GCMultiplier::ValueUpdate();
}

}  // namespace bv::game

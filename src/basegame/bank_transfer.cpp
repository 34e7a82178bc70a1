// The payout: the bank counted into the credit in steps of 10000, 3000, 1000, 100, 10 or 1
// chosen from what is left, each step ONE write of the secured store (both meters set, then one
// save), so a crash mid-transfer neither loses nor duplicates credits. The amount becomes the
// player's "CurrentScore" and the high-score scene opens.
#include "src/basegame/base_game.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/sounds.h"
#include "src/core/cs_format.h"
#include "src/core/cycle_flags.h"
#include "src/core/scene_names.h"
#include "src/persist/secured_player_prefs.h"
#include "src/record/game_in_progress.h"
#include "src/record/meter_audit.h"

namespace bv::game {
namespace {

constexpr float kBlink = 0.1f;
constexpr double kFlashSeconds = 0.4;
constexpr double kStepSeconds = 0.09996;
constexpr double kTillSeconds = 0.91;
constexpr double kBeforeScoresSeconds = 1.0;
constexpr float kPitchRise = 0.01f;

}  // namespace

int32_t BaseGame::transfer_step(int32_t left) {
  for (int32_t step : {10000, 3000, 1000, 100, 10}) {
    if (left > step) return step;
  }
  return 1;
}

int32_t BaseGame::move_bank_step(int32_t step) {
  int32_t moved = 0;
  {
    MeterChange change;
    moved = StoredMeter::Move(change, *Bank::instance, *Credit::instance, step);
    GameInProgress::AddCollected(change, moved);
  }
  MeterAudit::Check();
  return moved;
}

Routine BaseGame::TransferBank2Credit() {
  FlowHold hold("bank_transfer");
  Buttons::ButtonsOff();  // nothing else takes a press while the bank counts
  CommsLine::Say(format("Paying {0} into credit", Bank::ValueGet()));
  Bank::BringToFront();
  Bank::Flash(kBlink, true);
  Sounds::PlaySFX(Sfx_dingding);
  co_await seconds(kFlashSeconds);
  Bank::Flash(0, false);
  int32_t w = Bank::ValueGet();
  const int32_t bank = w;
  float pitch = 1.0f;
  persist::SecuredPlayerPrefs::SetInt("CurrentScore", w);
  persist::SecuredPlayerPrefs::Save();
  while (w > 0) {
    const int32_t step = transfer_step(w);
    Sounds::PlaySFX(Sfx_transfer, pitch);
    pitch += kPitchRise;
    co_await seconds(kStepSeconds);
    // A credit meter at its limit takes nothing more: the rest stays in the bank.
    if (!Bank::instance || !Credit::instance || move_bank_step(step) == 0) break;
    w = Bank::ValueGet();
  }
  co_await seconds(kStepSeconds);
  message_bar.LastNews = format("Paid {0}", bank - Bank::ValueGet());
  Credit::Flash(kBlink, true);
  Sounds::PlaySFX(Sfx_till);
  co_await seconds(kTillSeconds);
  Credit::Flash(0, false);
  start_routine(LoadScene(kHighScoresSceneName));
  co_await seconds(kBeforeScoresSeconds);
  LightAllowedButtons();
}

}  // namespace bv::game

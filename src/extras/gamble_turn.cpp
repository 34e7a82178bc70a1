// One turn of the gamble: the lamps of the picks on offer, the polled pick, its result and the
// collect count into the bank.
#include "engine/core/clock.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/sounds.h"
#include "src/core/developer_switches.h"
#include "src/extras/gamble.h"
#include "src/record/game_in_progress.h"
#include "src/rules/base_data.h"

namespace bv::game {
namespace {

constexpr float kPanelBlink = 0.15f;

bool take_input(Button b) {
  bool& input = Buttons::Inputs[button_index(b)];
  const bool set = input;
  input = false;
  return set;
}

}  // namespace

bool Gamble::offered(gamble_options option, int32_t entry_win) {
  const auto pick = gamble_pick(option);
  if (!pick) return option == GAMBLE_COLLECT;
  return pick->pays == 2 || int64_t{entry_win} * pick->pays <= kWinLimit;
}

gamble_options Gamble::gamblewait(bool init) {
  if (init) {
    if (int64_t{pregambled_win} * 2 > kWinLimit) return GAMBLE_COLLECT;
    for (const auto& pick : kGamblePicks) {
      if (offered(pick.option, pregambled_win)) Buttons::Flash(pick.button, FlashState::FLASH);
    }
    Buttons::Flash(Button::GamCollect, FlashState::LIT);
    Sounds::PlayMUS(SFX_GambleWait);
    return GAMBLE_NOTPRESSED;
  }
  // Once a choice is taken every lamp goes off: no press does anything until the next turn (the
  // board's panel shows the pick).
  if (take_input(Button::GamCollect) || DeveloperSwitches::InFastAuto) {
    Buttons::ButtonsOff();
    return GAMBLE_COLLECT;
  }
  for (const auto& pick : kGamblePicks) {
    // A pick that is not on offer is dropped, so its limit cannot be got round with an unlit
    // button (the panel sets flags for unlit buttons too).
    if (!take_input(pick.button) || !offered(pick.option, pregambled_win)) continue;
    Buttons::ButtonsOff();
    return pick.option;
  }
  return GAMBLE_NOTPRESSED;
}

int32_t Gamble::gamble_dec(gamble_options pressed) {
  const auto pick = gamble_pick(pressed);
  if (!pick || !pick->wins(cardcurpos)) return 0;
  FlashWin(pick->panel, kPanelBlink, true);
  return pick->pays;
}

void Gamble::FlashWin(int idx, float speed, bool flash) {
  if (flash) {
    WinPanel = WinPanels[idx];
    if (auto* panel = WinPanel.get()) panel->set_active(true);
  } else if (auto* panel = WinPanel.get()) {
    panel->set_active(false);
  }
  blinker.restart(speed);
  flashing = flash;
}

void Gamble::LightPick(int idx) {
  FlashWin(idx, kPanelBlink, true);
  flashing = false;
}

int32_t Gamble::collect_step(int32_t left) {
  for (int32_t step : {30000, 10000, 1000, 100, 10}) {
    if (left > step) return step;
  }
  return 1;
}

bool Gamble::TransferWinval2Bank() {
  if (Winval <= 0) return true;
  const int32_t step = collect_step(Winval);
  Sounds::PlaySFX(Sfx_Transfer, 1);
  Winval -= step;
  show_winval();
  if (Bank::instance) {
    // The step leaves the stake and enters the bank in one save.
    MeterChange change;
    const int32_t before = Bank::ValueGet();
    GameInProgress::AddBanked(change, change.adjust(*Bank::instance, step) - before);
    GameInProgress::SetGambleStake(change, Winval);
  }
  return Winval <= 0;
}

}  // namespace bv::game

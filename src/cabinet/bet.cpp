/*
 * Steps the bet per line through its table, keeping index, value, display and saved setting
 * together. WaitStart turns a press into a step and hands it to SetIndex, whose saved index
 * start() reads back at the next launch. Whether a bet is affordable depends on the current credit
 * and line choice, so it is tested afresh at each step.
 */
#include "src/cabinet/bet.h"

#include "engine/settings/settings_store.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/panel_types.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/total_bet.h"
#include "src/core/cycle_flags.h"
#include "src/rules/base_data.h"

namespace bv::game {

void Bet::SetIndex(int32_t new_idx) {
  if (!instance) return;
  instance->idx = new_idx;
  instance->Value = instance->betvals[new_idx];
  instance->show_value();
  SettingsStore::get().set_int("BetIdx", new_idx);
}

bool Bet::BetAllowed(int32_t bet_idx) {
  return instance && Credit::ValueGet() >= instance->betvals[bet_idx] * Lines::StakeUnits();
}

bool Bet::BetChangeAllowed() {
  for (int i = 0; i < kEntries; ++i) {
    if (i != GetIndex() && BetAllowed(i)) return true;
  }
  return false;
}

bool Bet::WaitStart() {
  if (!instance || CycleFlags::StakeLocked) return false;
  const int32_t before = instance->idx;
  int32_t next = before;
  if (Buttons::Inputs[button_index(Button::Bet)]) {
    // Cleared at once, so that one press moves the bet one step however long the button is held.
    Buttons::Inputs[button_index(Button::Bet)] = false;
    // Up to the next affordable bet; past the top, back to the smallest without a test.
    do {
      // With 20 stake units and a credit of 150, a press at bet 5 (index 3) rejects 10 and 20,
      // reaches 6 and wraps to index 0.
      if (++next == kEntries) {
        next = 0;
        break;
      }
    } while (!BetAllowed(next));
  }
  // Also taken when the wrap lands on the smallest bet again: no save, no sound.
  if (next == before) return false;
  SetIndex(next);
  Sounds::PlaySFX(instance->SFX_Betchanged);
  TotalBet::ValueUpdate();
  return true;
}

void Bet::start() {
  if (!claim()) return;
  idx = SettingsStore::get().get_int("BetIdx", 0);
  if (idx < 0 || idx >= kEntries) idx = 0;  // a damaged setting falls back to the smallest bet
  Value = betvals[idx];
  show_value();
}

}  // namespace bv::game

/*
 * Loads, awards and shows the free games count. ShowMode derives the stake lock, the panel and the
 * overlay from Value alone, so loading, storing and showing text can all call it, in whatever
 * order they happen.
 */
#include "src/extras/free_games.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "src/cabinet/count_up.h"
#include "src/core/cycle_flags.h"
#include "src/core/developer_switches.h"
#include "src/core/first.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {

void FreeGames::start() {
  if (!claim()) return;
  First::SetKey();
  if (DeveloperSwitches::InFastAuto) {
    // Saved before load() reads the key, so the fast test mode starts with no free games.
    persist::SecuredPlayerPrefs::SetInt(key(), 0);
    persist::SecuredPlayerPrefs::Save();
  }
  load();
  ShowMode();  // the mode is the game's, shown or not
}

void FreeGames::ValueSetNOSHOW(int32_t val) {
  if (instance) instance->set(std::clamp(val, 0, kLimit), false);
}

Routine FreeGames::Award(MeterChange& change, int32_t games, ClipRef chink, ClipRef trill) {
  if (!instance) return {};
  // Read before adjust, so the labels count up from the old number.
  const int32_t from = instance->Value;
  change.adjust(*instance, games, false);
  return ShowCountUp(instance, from, std::move(chink), std::move(trill));
}

void FreeGames::show_text(const std::string& text) {
  if (auto* top = SpriteDisplayTop.get()) top->text = text;
  if (auto* bot = SpriteDisplayBot.get()) bot->text = text;
  ShowMode();
}

void FreeGames::ShowMode() {
  const bool on = Value > 0;
  CycleFlags::StakeLocked = on;
  if (auto* bot = SpriteDisplayBot.get(); bot && bot->game_object().parent()) {
    bot->game_object().parent()->set_active(on);
  }
  if (auto* overlay = RedOverlay.get()) overlay->set_active(on);
}

}  // namespace bv::game

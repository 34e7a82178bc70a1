#include "src/basegame/free_credit_gift.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/basegame/base_game.h"
#include "src/cabinet/credit.h"
#include "src/core/first.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {

using persist::SecuredPlayerPrefs;

int32_t GetFreeCredit(bool Clear) {
  const int32_t amount = SecuredPlayerPrefs::GetInt("FreeCredit", 0);
  if (Clear && amount != 0) {  // nothing waiting: nothing to clear, no save
    SecuredPlayerPrefs::SetInt("FreeCredit", 0);
    SecuredPlayerPrefs::Save();
  }
  return amount;
}

Routine CreditWithoutPopup(int32_t amount) {
  FlowHold hold("free_credit");
  co_await next_frame();  // the credit meter has started by then
  Credit::ValueAdj(amount);
}

void BaseGame::give_free_credit() {
  int32_t amount = GetFreeCredit(true);
  const bool first_run = SecuredPlayerPrefs::GetInt("FirstRun", 0) == 0;
  if (first_run) {
    SecuredPlayerPrefs::SetInt("FirstRun", 1);
    SecuredPlayerPrefs::Save();
  }
  if (!First::FirstRunGiftRecorded()) {  // also records a gift given before the record was kept
    First::RecordFirstRunGift();
    if (first_run) amount = kFirstRunGift;
  }
  if (amount <= 0) return;
  if (!World::has_prefab("FreeCredit")) {
    start_routine(CreditWithoutPopup(amount));
    return;
  }
  // The pop-up holds the flow itself, from its awake until it closes.
  if (GameObject* popup = World::instantiate("FreeCredit", {0, 0, 0})) {
    popup->send_message("SetValue", static_cast<int>(amount));
  }
}

}  // namespace bv::game

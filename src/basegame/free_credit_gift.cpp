#include "src/basegame/free_credit_gift.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/basegame/base_game.h"
#include "src/cabinet/free_credit_grant.h"

namespace bv::game {

Routine CreditWithoutPopup(int32_t amount) {
  FlowHold hold("free_credit");
  co_await next_frame();  // the credit meter has started by then
  GrantFreeCredit(amount);
}

void BaseGame::give_free_credit() {
  const int32_t amount = WaitingFreeCredit(kFirstRunGift);
  if (amount <= 0) return;
  if (!World::has_prefab("FreeCredit")) {
    start_routine(CreditWithoutPopup(amount));
    return;
  }
  // The pop-up holds the flow itself, from its awake until it closes, and grants the amount then.
  if (GameObject* popup = World::instantiate("FreeCredit", {0, 0, 0})) {
    popup->send_message("SetValue", static_cast<int>(amount));
  }
}

}  // namespace bv::game

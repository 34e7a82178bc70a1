/*
 * Pays through the live meter or the stored credit, then has the payment recorded and the meters
 * checked.
 */
#include "src/adverts/credit_payment.h"

#include <algorithm>

#include "src/cabinet/credit.h"
#include "src/persist/secured_player_prefs.h"
#include "src/record/game_in_progress.h"
#include "src/record/meter_audit.h"

namespace bv::game {

using persist::SecuredPlayerPrefs;

int32_t pay_credit(int32_t add) {
  GameInProgress::EnsureLoaded();
  const int32_t before = SecuredPlayerPrefs::GetInt("Credit", 0);
  int32_t credit = 0;
  {
    MeterChange change;
    if (Credit::instance) {
      credit = change.adjust(*Credit::instance, add);
    } else {
      // Summed in 64 bits so that a large payment cannot overflow before the clamp.
      const int64_t sum = int64_t{before} + add;
      credit = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, GameMeters::kMoneyLimit));
      SecuredPlayerPrefs::SetInt("Credit", credit);
    }
    // Records the change that took effect, not add: with 5 stored and no meter, adding -10 leaves
    // 0 and records -5.
    GameInProgress::AddPaidIn(change, credit - before);
  }
  MeterAudit::Check();
  return credit;
}

}  // namespace bv::game

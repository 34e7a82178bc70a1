/*
 * Pays through the live credit meter when there is one and otherwise edits the stored credit, kept
 * between 0 and the money limit.
 */
#include "src/adverts/credit_payment.h"

#include <algorithm>

#include "src/cabinet/credit.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {

using persist::SecuredPlayerPrefs;

int32_t pay_credit(int32_t add) {
  if (Credit::instance) return Credit::ValueAdj(add);
  // Summed in 64 bits, so that the addition cannot overflow before the clamp.
  const int64_t sum = int64_t{SecuredPlayerPrefs::GetInt("Credit", 0)} + add;
  const auto credit = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, StoredMeter::kMoneyLimit));
  SecuredPlayerPrefs::SetInt("Credit", credit);
  SecuredPlayerPrefs::Save();
  return credit;
}

}  // namespace bv::game

#include "src/cabinet/free_credit_grant.h"

#include "src/cabinet/credit.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {

using persist::SecuredPlayerPrefs;

int32_t WaitingFreeCredit(int32_t first_run_gift) {
  if (SecuredPlayerPrefs::GetInt("FirstRun", 0) == 0) return first_run_gift;
  return SecuredPlayerPrefs::GetInt("FreeCredit", 0);
}

void GrantFreeCredit(int32_t amount) {
  MeterChange change;
  if (SecuredPlayerPrefs::GetInt("FreeCredit", 0) != 0) SecuredPlayerPrefs::SetInt("FreeCredit", 0);
  if (SecuredPlayerPrefs::GetInt("FirstRun", 0) == 0) SecuredPlayerPrefs::SetInt("FirstRun", 1);
  change.wrote_store();
  if (Credit::instance && amount > 0) change.adjust(*Credit::instance, amount);
}

}  // namespace bv::game

#include "src/cabinet/free_credit_grant.h"

#include "src/cabinet/credit.h"
#include "src/core/first.h"
#include "src/persist/secured_player_prefs.h"
#include "src/record/game_in_progress.h"
#include "src/record/meter_audit.h"

namespace bv::game {

using persist::SecuredPlayerPrefs;

int32_t WaitingFreeCredit(int32_t first_run_gift) {
  const bool first_run = SecuredPlayerPrefs::GetInt("FirstRun", 0) == 0;
  // A saved game that ran before the device kept its own record of the gift.
  if (!first_run && !First::FirstRunGiftRecorded()) First::RecordFirstRunGift();
  // The gift is the device's once: a lost saved game does not bring it back.
  if (first_run && !First::FirstRunGiftRecorded()) return first_run_gift;
  return SecuredPlayerPrefs::GetInt("FreeCredit", 0);
}

void GrantFreeCredit(int32_t amount) {
  GameInProgress::EnsureLoaded();
  MeterChange change;
  if (SecuredPlayerPrefs::GetInt("FreeCredit", 0) != 0) SecuredPlayerPrefs::SetInt("FreeCredit", 0);
  if (SecuredPlayerPrefs::GetInt("FirstRun", 0) == 0) SecuredPlayerPrefs::SetInt("FirstRun", 1);
  change.wrote_store();
  if (Credit::instance && amount > 0) {
    const int32_t before = Credit::ValueGet();
    GameInProgress::AddPaidIn(change, change.adjust(*Credit::instance, amount) - before);
  }
  change.commit();
  MeterAudit::Check();
  // Recorded only once the grant is saved: a crash in between leaves the gift to be given again
  // from the saved game's own "FirstRun", never lost.
  First::RecordFirstRunGift();
}

}  // namespace bv::game

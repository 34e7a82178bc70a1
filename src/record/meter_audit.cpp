/*
 * Compares the stored Credit and Bank meters with the balance of the game record's ledger, and
 * keeps a failure as a text and a flow hold. A failed check fills both and tells the cabinet
 * through its two hooks. Reconciled or reset clears them; a later check that passes leaves them in
 * place.
 */
#include "src/record/meter_audit.h"

#include <utility>

#include "src/core/d.h"
#include "src/core/developer_switches.h"
#include "src/persist/secured_player_prefs.h"
#include "src/record/game_in_progress.h"

namespace bv::game {

using persist::SecuredPlayerPrefs;

bool MeterAudit::Check() {
  if (DeveloperSwitches::InFastAuto) return true;
  GameInProgress::AdoptMissingLedger();
  const GameRecord& ledger = GameInProgress::Get();
  const int64_t credit = SecuredPlayerPrefs::GetInt("Credit", 0);
  const int64_t bank = SecuredPlayerPrefs::GetInt("Bank", 0);
  // The pending win goes only into the message, added to both sides there; the comparison below
  // leaves it out.
  const int64_t win = ledger.in_progress() ? ledger.win : 0;
  if (credit + bank == ledger.ledger_balance()) return true;
  fault_ = format(
      "credit {0} + bank {1} + win {2} = {3}, the ledger says {4} (paid in {5} + banked {6} "
      "+ win {2} - staked {7}; collected {8})",
      credit, bank, win, credit + bank + win, ledger.ledger_balance() + win, ledger.paid_in,
      ledger.banked, ledger.staked, ledger.collected);
  D::error("MeterAudit: the meters do not match the ledger: {0}", fault_);
  // Repeated failures refresh the text and the banner, but only the first takes the hold and
  // offers the way on.
  if (!hold_) {
    hold_ = new FlowHold("meter_audit");
    if (offer_way_on) offer_way_on(fault_);
  }
  if (announce_stop) announce_stop(kStoppedText);
  return false;
}

void MeterAudit::Reconciled(StoreChange& change, const std::string& done) {
  SecuredPlayerPrefs::SetInt(kCountKey, SecuredPlayerPrefs::GetInt(kCountKey, 0) + 1);
  SecuredPlayerPrefs::SetString(kLastKey, done + "; was " + fault_);
  change.wrote_store();
  D::error("MeterAudit: reconciled the meters to the ledger: {0}", done);
  delete std::exchange(hold_, nullptr);
  fault_.clear();
}

void MeterAudit::reset() {
  delete std::exchange(hold_, nullptr);
  fault_.clear();
}

}  // namespace bv::game

/*
 * Compares the stored credit and bank with the ledger's balance and stops play when they differ.
 * Check() records the fault, takes a FlowHold and starts a routine that offers the choice in an
 * alert box. Reconcile() rewrites the meters from the ledger, then releases the hold; reset()
 * releases it too. The hold pointer doubles as the stopped flag.
 */
#include "src/cabinet/meter_audit.h"

#include <algorithm>
#include <utility>

#include "src/cabinet/alert.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/game_in_progress.h"
#include "src/cabinet/message_banner.h"
#include "src/core/d.h"
#include "src/core/developer_switches.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {

using persist::SecuredPlayerPrefs;

namespace {

// The box over the stopped machine, once the boxes before it are answered.
Routine AskToReconcile(std::string fault) {
  // Waits its turn so that it does not replace an alert the player has yet to answer.
  co_await until([] { return !Alert::showing(); });
  if (!MeterAudit::Stopped()) co_return;  // reconciled from the console meanwhile
  Alert::AlertUser(MeterAudit::kAlertTitle,
                   "The meters do not match the game's ledger: " + fault +
                       ". Reconcile sets them to the ledger and records it.",
                   MeterAudit::kReconcileButton, MeterAudit::kLeaveButton);
  co_await until([] { return Alert::Pressed != 0; });
  if (Alert::Pressed == 1) MeterAudit::Reconcile();
}

}  // namespace

bool MeterAudit::Check() {
  if (DeveloperSwitches::InFastAuto) return true;
  // Must come before the record is read, since the comparison below depends on its ledger.
  GameInProgress::AdoptMissingLedger();
  const GameRecord& ledger = GameInProgress::Get();
  const int64_t credit = SecuredPlayerPrefs::GetInt("Credit", 0);
  const int64_t bank = SecuredPlayerPrefs::GetInt("Bank", 0);
  const int64_t win = ledger.in_progress() ? ledger.win : 0;
  // The pending win takes no part in the test and is added to both sides of the message. Credit
  // 100 and bank 40 against a balance of 150 fail, and with a win of 20 the text shows 160 and
  // 170.
  if (credit + bank == ledger.ledger_balance()) return true;
  fault_ = format(
      "credit {0} + bank {1} + win {2} = {3}, the ledger says {4} (paid in {5} + banked {6} "
      "+ win {2} - staked {7}; collected {8})",
      credit, bank, win, credit + bank + win, ledger.ledger_balance() + win, ledger.paid_in,
      ledger.banked, ledger.staked, ledger.collected);
  D::error("MeterAudit: the meters do not match the ledger: {0}", fault_);
  // Further failures while stopped renew the fault text and the banner but add no second hold or
  // box. The routine gets its own copy of the text, as fault_ may be cleared while it waits.
  if (!hold_) {
    hold_ = new FlowHold("meter_audit");
    if (auto* alert = Alert::Instance()) alert->start_routine(AskToReconcile(fault_));
  }
  MessageBanner::OpenScroll(kStoppedText);
  return false;
}

std::string MeterAudit::Reconcile() {
  if (!Stopped()) return "the meters match the ledger: nothing to reconcile";
  if (!Credit::instance || !Bank::instance) return "no meters: the game scene is not running";
  const GameRecord& ledger = GameInProgress::Get();
  const int32_t credit = Credit::ValueGet(), bank = Bank::ValueGet();
  const auto balance = static_cast<int32_t>(
      std::clamp<int64_t>(ledger.ledger_balance(), 0, 2 * int64_t{StoredMeter::kMoneyLimit}));
  // The bank keeps what the balance allows and credit takes the rest. From credit 100 and bank 40,
  // a balance of 150 gives bank 40 and credit 110; a balance of 30 gives bank 30 and credit 0.
  const int32_t new_bank = std::min(bank, balance);
  const int32_t new_credit = std::min(balance - new_bank, StoredMeter::kMoneyLimit);
  const std::string done = format("credit {0} to {1}, bank {2} to {3} (the ledger says {4})",
                                  credit, new_credit, bank, new_bank, ledger.ledger_balance());
  {
    // The inner scope ends the change, and so saves the store, before the hold is released. Both
    // meters and the reconcile record go into that one save.
    MeterChange change;
    change.set(*Credit::instance, new_credit);
    change.set(*Bank::instance, new_bank);
    SecuredPlayerPrefs::SetInt(kCountKey, SecuredPlayerPrefs::GetInt(kCountKey, 0) + 1);
    // Uses fault_, so it has to run before the text is cleared below.
    SecuredPlayerPrefs::SetString(kLastKey, done + "; was " + fault_);
    change.wrote_store();
  }
  D::error("MeterAudit: reconciled the meters to the ledger: {0}", done);
  // hold_ is already null when the FlowHold is destroyed, so Stopped() is false by then.
  delete std::exchange(hold_, nullptr);
  fault_.clear();
  // Another message may have taken over the banner since; that one is left open.
  if (MessageBanner::Text() == kStoppedText) MessageBanner::CloseScroll();
  return done;
}

void MeterAudit::reset() {
  delete std::exchange(hold_, nullptr);
  fault_.clear();
}

}  // namespace bv::game

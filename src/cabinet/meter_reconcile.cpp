/*
 * A routine waits for its turn to show the box over the stopped machine and, when the first button
 * is pressed, runs the same Reconcile that can be called directly. Reconcile splits the ledger's
 * balance over bank and credit, hands both new values to the audit in one change, and returns a
 * text of what it did or why it did nothing.
 */
#include "src/cabinet/meter_reconcile.h"

#include <algorithm>

#include "src/cabinet/alert.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/message_banner.h"
#include "src/core/cs_format.h"
#include "src/record/game_in_progress.h"

namespace bv::game {
namespace {

Routine AskToReconcile(std::string fault) {
  co_await until([] { return !Alert::showing(); });
  if (!MeterAudit::Stopped()) co_return;  // reconciled from the console meanwhile
  Alert::AlertUser(MeterReconcile::kAlertTitle,
                   "The meters do not match the game's ledger: " + fault +
                       ". Reconcile sets them to the ledger and records it.",
                   MeterReconcile::kReconcileButton, MeterReconcile::kLeaveButton);
  co_await until([] { return Alert::Pressed != 0; });
  if (Alert::Pressed == 1) MeterReconcile::Reconcile();
}

}  // namespace

void MeterReconcile::Offer(const std::string& fault) {
  if (auto* alert = Alert::Instance()) alert->start_routine(AskToReconcile(fault));
}

std::string MeterReconcile::Reconcile() {
  if (!MeterAudit::Stopped()) return "the meters match the ledger: nothing to reconcile";
  if (!Credit::instance || !Bank::instance) return "no meters: the game scene is not running";
  const int64_t balance = GameInProgress::Get().ledger_balance();
  const int32_t credit = Credit::ValueGet(), bank = Bank::ValueGet();
  const auto owed =
      static_cast<int32_t>(std::clamp<int64_t>(balance, 0, 2 * int64_t{GameMeters::kMoneyLimit}));
  // The bank is filled first but never raised. With bank 50, credit 30 and a ledger of 60, the
  // bank stays 50 and credit becomes 10; with a ledger of 40 the bank drops to 40 and credit to 0.
  const int32_t new_bank = std::min(bank, owed);
  const int32_t new_credit = std::min(owed - new_bank, GameMeters::kMoneyLimit);
  const std::string done = format("credit {0} to {1}, bank {2} to {3} (the ledger says {4})",
                                  credit, new_credit, bank, new_bank, balance);
  {
    MeterChange change;
    change.set(*Credit::instance, new_credit);
    change.set(*Bank::instance, new_bank);
    MeterAudit::Reconciled(change, done);
  }
  // Closed only while it still shows the stop's own text, so a different message stays up.
  if (MessageBanner::Text() == MeterAudit::kStoppedText) MessageBanner::CloseScroll();
  return done;
}

}  // namespace bv::game

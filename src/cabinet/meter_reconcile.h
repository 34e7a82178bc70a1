#pragma once
// MeterReconcile: the way on from a METER ERROR for a player at home. When the audit stops play
// a box says what differs and offers Reconcile (the console's `reconcile` does the same): credit
// and bank are set to the ledger's balance (the bank kept as far as it goes) in one save that
// records it, the change is logged, and play goes on. Leaving it stopped keeps the meters as
// they are for a look at the files; the next launch asks again.
#include <string>

#include "src/record/meter_audit.h"

namespace bv::game {

class MeterReconcile {
 public:
  static constexpr const char* kAlertTitle = "Meter error";
  static constexpr const char* kReconcileButton = "Reconcile";
  static constexpr const char* kLeaveButton = "Leave stopped";

  // What changed, or why nothing did.
  static std::string Reconcile();
  // The box over the stopped machine (once the boxes before it are answered).
  static void Offer(const std::string& fault);

  static inline const bool offers_way_on = (MeterAudit::offer_way_on = &Offer, true);
};

}  // namespace bv::game

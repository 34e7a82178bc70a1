#pragma once
// MeterAudit: the check of the money meters against the ledger the game-in-progress record keeps
// (staked, banked, paid in, collected), made after every game and every money move, as a gaming
// device checks its critical memory. Credit + bank must equal the ledger's balance (a game's
// pending win is in neither yet); a mismatch is damage no signature caught: it logs the amounts,
// holds the game cycle and says so on the banner, and a box shows what differs. The way on for
// a player is Reconcile (the box's button, the console's `reconcile`): the meters are set to
// the ledger in one save that records it, the change is logged and play goes on. Until then
// every launch checks again.
// The fast auto-play simulator sets its own meters and is not audited.
#include <cstdint>
#include <string>

#include "engine/core/statics.h"
#include "src/core/cycle_flags.h"

namespace bv::game {

class MeterAudit {
 public:
  static constexpr const char* kStoppedText = "METER ERROR - PLAY STOPPED";
  static constexpr const char* kAlertTitle = "Meter error";
  static constexpr const char* kReconcileButton = "Reconcile";
  static constexpr const char* kLeaveButton = "Leave stopped";
  // The secured store's record of reconciles: how many, and the last one in words.
  static constexpr const char* kCountKey = "MeterReconciles";
  static constexpr const char* kLastKey = "MeterReconciled";

  // Compares the stored meters with the ledger; false (and play stopped) on a mismatch.
  static bool Check();
  static bool Stopped() { return hold_ != nullptr; }
  // The amounts of the failed check, for the console ("" while play goes on).
  static const std::string& Fault() { return fault_; }
  // Sets credit and bank to what the ledger says (the bank kept as far as it goes), records and
  // logs it, and lets play go on. What changed, or why nothing did.
  static std::string Reconcile();

  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  static inline FlowHold* hold_ = nullptr;  // never destroyed at exit: the cycle's holds go first
  static inline std::string fault_;
};

}  // namespace bv::game

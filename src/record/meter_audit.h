#pragma once
// MeterAudit: the check of the money meters against the ledger the game-in-progress record keeps
// (staked, banked, paid in, collected), made after every game and every money move, as a gaming
// device checks its critical memory. Credit + bank must equal the ledger's balance (a game's
// pending win is in neither yet); a mismatch is damage no signature caught: it logs the amounts,
// holds the game cycle and says so on the banner, and the cabinet offers the way on
// (MeterReconcile, src/cabinet/meter_reconcile.h): the meters set to the ledger in one save that
// records it here, logged, and play goes on. Until then every launch checks again.
// The fast auto-play simulator sets its own meters and is not audited.
#include <cstdint>
#include <string>

#include "engine/core/statics.h"
#include "src/core/cycle_flags.h"
#include "src/record/store_change.h"

namespace bv::game {

class MeterAudit {
 public:
  static constexpr const char* kStoppedText = "METER ERROR - PLAY STOPPED";
  // The secured store's record of reconciles: how many, and the last one in words.
  static constexpr const char* kCountKey = "MeterReconciles";
  static constexpr const char* kLastKey = "MeterReconciled";

  // Compares the stored meters with the ledger; false (and play stopped) on a mismatch.
  static bool Check();
  static bool Stopped() { return hold_ != nullptr; }
  // The amounts of the failed check, for the console ("" while play goes on).
  static const std::string& Fault() { return fault_; }
  // The meters were set to the ledger (`done` says how): recorded in `change`'s save, logged,
  // and play goes on.
  static void Reconciled(StoreChange& change, const std::string& done);

  // Shows the stop to the player: the cabinet's banner sets it as the program starts (the
  // audit sits below the cabinet); without one the stop is only logged.
  static inline void (*announce_stop)(const std::string& text) = nullptr;
  // Offers the player the way on once play has stopped (the cabinet sets it), with the fault.
  static inline void (*offer_way_on)(const std::string& fault) = nullptr;

  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  static inline FlowHold* hold_ = nullptr;  // never destroyed at exit: the cycle's holds go first
  static inline std::string fault_;
};

}  // namespace bv::game

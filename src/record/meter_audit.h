#pragma once
// MeterAudit: the check of the money meters against the ledger the game-in-progress record keeps
// (staked, banked, paid in, collected), made after every game and every money move, as a gaming
// device checks its critical memory. Credit + bank must equal the ledger's balance (a game's
// pending win is in neither yet); a mismatch is damage no signature caught: it logs the amounts,
// holds the game cycle for good and says so on the banner. The next launch checks again.
// The fast auto-play simulator sets its own meters and is not audited.
#include <cstdint>
#include <string>

#include "engine/core/statics.h"
#include "src/core/cycle_flags.h"

namespace bv::game {

class MeterAudit {
 public:
  static constexpr const char* kStoppedText = "METER ERROR - PLAY STOPPED";

  // Compares the stored meters with the ledger; false (and play stopped) on a mismatch.
  static bool Check();
  static bool Stopped() { return hold_ != nullptr; }
  // The amounts of the failed check, for the console ("" while play goes on).
  static const std::string& Fault() { return fault_; }

  // Shows the stop to the player: the cabinet's banner sets it as the program starts (the
  // audit sits below the cabinet); without one the stop is only logged.
  static inline void (*announce_stop)(const std::string& text) = nullptr;

  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  static inline FlowHold* hold_ = nullptr;  // never destroyed at exit: the cycle's holds go first
  static inline std::string fault_;
};

}  // namespace bv::game

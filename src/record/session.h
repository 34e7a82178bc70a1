#pragma once
// Session: this launch's play, for the player's own view of it. Its time runs on game time from
// the first start of the game scene; its net position is won minus staked since then, read from
// the ledger the game record keeps in the save of every stake and every banked win, so it cannot
// drift from the money. A game that a kill interrupted and this launch completes counts here.
// The reality check is due once the set minutes have passed since the session began, since the
// last check was shown or since the player changed its interval.
#include <cstdint>
#include <string>

#include "engine/core/statics.h"

namespace bv::game {

class Session {
 public:
  // The first call of a launch starts the session; later calls change nothing.
  static void Begin();
  static bool Begun() { return begun_; }
  static double Seconds();
  static int64_t Staked();
  static int64_t Won();
  static int64_t Net() { return Won() - Staked(); }
  // The session's time as the cabinet shows it: "04:09", "1:02:03".
  static std::string Clock();
  static std::string Clock(int64_t seconds);
  // The net position with its sign: "+40", "-120", "0".
  static std::string NetText() { return Signed(Net()); }
  static std::string Signed(int64_t value);

  static bool RealityCheckDue();
  // The next check is due a whole interval from now: one is up, or the interval was changed.
  static void RestartRealityCheck();
  // What the check tells the player.
  static std::string RealityCheckText();

  static void reset() { begun_ = false; }
  static inline const StaticReset registered_reset{&reset};

 private:
  static inline bool begun_ = false;
  static inline double start_ = 0, last_check_ = 0;
  static inline int64_t staked_before_ = 0, banked_before_ = 0;
};

}  // namespace bv::game

#pragma once
// Bank: the banked winnings. A collected or gambled win and a top-game pot are paid into it; the
// payout moves it into the credit (StoredMeter::Move, one save per step). Stored under "Bank",
// with the plain copy "SafeBank". Shares its window with the win meter.
#include "engine/core/statics.h"
#include "src/cabinet/shared_window_meter.h"

namespace bv::game {

class Bank : public SharedWindowMeter<Bank> {
 public:
  static constexpr const char* kPlainKey = "SafeBank";
  static constexpr int32_t kFastAutoValue = 0;

  const char* key() const override { return "Bank"; }
  void start() override;

  static void reset() { instance = nullptr; }
  static inline const StaticReset registered_reset{&reset};

 protected:
  void stored() override;
};

}  // namespace bv::game

#pragma once
// Credit: the player's playing credit. The stake of each game is taken from it, free credit and
// payouts are added to it; every change is stored under "Credit" and saved at once, and a
// positive value is also kept as the plain copy "SafeCredit".
#include "engine/core/statics.h"
#include "src/cabinet/meter.h"

namespace bv::game {

class Credit : public SingletonMeter<Credit> {
 public:
  static constexpr const char* kPlainKey = "SafeCredit";
  static constexpr int32_t kFastAutoValue = 1000;

  const char* key() const override { return "Credit"; }
  void start() override;

  static void reset() { instance = nullptr; }
  static inline const StaticReset registered_reset{&reset};

 protected:
  void stored() override;
};

}  // namespace bv::game

#pragma once
// Bet: the bet per line, one of six values, chosen with the Bet button while the base game waits
// for a start and kept under "BetIdx" in the settings store. Its display blinks like a meter
// (the flow blinks it while lowering the bet to fit the credit).
#include <array>
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/statics.h"
#include "src/cabinet/meter.h"

namespace bv::game {

class Bet : public SingletonMeter<Bet, Meter> {
 public:
  static constexpr int kEntries = 6;

  ClipRef SFX_Betchanged;
  std::array<int32_t, kEntries> betvals{1, 2, 3, 5, 10, 20};
  int32_t idx = 0;

  static int32_t GetIndex() { return instance ? instance->idx : 0; }
  // Trusts its argument.
  static void SetIndex(int32_t idx);
  // The credit pays this bet on the whole stake of the line choice, the sixth reel's five units
  // included (a bet offered must be one the machine can take).
  static bool BetAllowed(int32_t idx);
  static bool BetChangeAllowed();
  // Each frame while waiting for a start: true when the Bet button changed the bet.
  static bool WaitStart();

  void start() override;
  static void reset() { instance = nullptr; }
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game

#pragma once
// GCMultiplier: the multiplier of the sixth reel, stored under "GCMultiplier". Seeded (6 to 18)
// at a game start when it is 0, bumped by one for each GC symbol landing on the sixth reel (at
// most 300), and paid on line 1 — then 0 until the next seeding. The base game's win routines
// decide when; this is the meter and its win panel.
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "src/cabinet/meter.h"
#include "src/extras/gc_win.h"

namespace bv::game {

class GCMultiplier : public SingletonMeter<GCMultiplier> {
 public:
  static constexpr int32_t kLimit = 300;
  static constexpr int32_t kSeedLimit = 200;
  static constexpr double kPanelSeconds = 3.5;

  Weak<GCWin> GCWinObject;
  ClipRef SFX_GCAdd;

  const char* key() const override { return "GCMultiplier"; }
  int32_t limit() const override { return kLimit; }
  void start() override;

  // Not clamped; stored and saved; the display keeps what it shows.
  static void ValueSet(int32_t val);
  // Clamped to 0 … 200; stored and saved; the display keeps what it shows.
  static void ValueSetNOSHOW(int32_t val);
  // Clamped to 0 … 300, stored, shown and saved, with the add sound (also at the limit).
  static int32_t ValueAdj(int32_t adj);
  // Shows the win panel with the three numbers and hides it 3.5 s later.
  static void DoGCWonAnim(int32_t basewin, int32_t multwin, int32_t finalwin);
  static void DisablePanel();

  static void reset() { instance = nullptr; }
  static inline const StaticReset registered_reset{&reset};

 private:
  Routine HidePanelLater();
  RoutineId hide_routine_ = 0;
};

}  // namespace bv::game

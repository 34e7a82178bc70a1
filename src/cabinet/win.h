#pragma once
// Win: the win of the game in progress, stored under "Win". Set to 0 when a game starts; line
// and feature wins are added to it. Shares its window with the bank meter. TranferToWin is the
// count-up with which the features pay into it.
#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "src/cabinet/shared_window_meter.h"

namespace bv::game {

class Win : public SharedWindowMeter<Win> {
 public:
  ClipRef SFX_Chink;  // one count-up step
  ClipRef SFX_Till;   // end of a count-up

  const char* key() const override { return "Win"; }
  void start() override;

  // The count-up of `Total` into the win meter (count_up.h); start it or co_await it.
  static Routine TranferToWin(int32_t Total);

  static void reset() { instance = nullptr; }
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game

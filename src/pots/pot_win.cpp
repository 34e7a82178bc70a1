/*
 * Plays the chime once for each symbol by which the capped live count exceeds that of the last
 * update.
 */
#include "src/pots/pot_win.h"

#include <algorithm>

#include "src/cabinet/sounds.h"

namespace bv::game {

void PotWin::late_update() {
  const int32_t live =
      Symbols ? std::min(static_cast<int32_t>(Symbols->live_count()), kMaxParticles) : 0;
  for (int32_t fresh = lastlength; fresh < live; ++fresh) Sounds::PlaySFX(Chime);
  lastlength = live;
}

}  // namespace bv::game

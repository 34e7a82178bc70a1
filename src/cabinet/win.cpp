/*
 * Builds the count-up even when no meter exists, then with a null meter and no sounds.
 */
#include "src/cabinet/win.h"

#include "src/cabinet/count_up.h"

namespace bv::game {

void Win::start() {
  if (!claim()) return;
  load();
}

Routine Win::TranferToWin(int32_t Total) {
  if (!instance) return CountUp(nullptr, Total, nullptr, nullptr);
  return CountUp(instance, Total, instance->SFX_Chink, instance->SFX_Till);
}

}  // namespace bv::game

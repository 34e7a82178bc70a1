/*
 * Gives the base game static calls to change the stored multiplier and to show its win panel for a
 * fixed time. They do nothing, and ValueAdj returns 0, until start has claimed the instance.
 */
#include "src/extras/gc_multiplier.h"

#include <algorithm>

#include "src/cabinet/sounds.h"

namespace bv::game {

void GCMultiplier::start() {
  if (!claim()) return;
  load();
}

void GCMultiplier::ValueSet(int32_t val) {
  if (instance) instance->set(val, false);
}

void GCMultiplier::ValueSetNOSHOW(int32_t val) {
  if (instance) instance->set(std::clamp(val, 0, kSeedLimit), false);
}

int32_t GCMultiplier::ValueAdj(int32_t adj) {
  if (!instance) return 0;
  const int32_t value = instance->adjust(adj, true);
  Sounds::PlaySFX(instance->SFX_GCAdd);
  return value;
}

void GCMultiplier::DoGCWonAnim(int32_t basewin, int32_t multwin, int32_t finalwin) {
  if (!instance) return;
  if (auto* panel = instance->GCWinObject.get()) panel->Show(basewin, multwin, finalwin);
  // Cancels the hide still pending from an earlier win, which would otherwise close this panel
  // before its 3.5 s are up.
  instance->stop_routine(instance->hide_routine_);
  instance->hide_routine_ = instance->start_routine(instance->HidePanelLater());
}

void GCMultiplier::DisablePanel() {
  if (!instance) return;
  if (auto* panel = instance->GCWinObject.get()) panel->Hide();
}

Routine GCMultiplier::HidePanelLater() {
  co_await seconds(kPanelSeconds);
  DisablePanel();
}

}  // namespace bv::game

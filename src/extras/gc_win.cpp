/*
 * Shows the three win numbers and plays a chime for each rise in the live count of the Cherries
 * effect. Show starts the effect and resets the count, late_update compares it frame by frame, and
 * Hide clears it.
 */
#include "src/extras/gc_win.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "src/cabinet/sounds.h"

namespace bv::game {
namespace {

void show_number(const Weak<Label>& label, int32_t value) {
  if (auto* l = label.get()) l->text = std::to_string(value);
}

}  // namespace

void GCWin::Show(int32_t basewin, int32_t multwin, int32_t finalwin) {
  show_number(BaseWin, basewin);
  show_number(MultWin, multwin);
  show_number(FinalWin, finalwin);
  game_object().set_active(true);
  lastlength = 0;
  if (auto* cherries = Cherries.get()) cherries->play();
}

void GCWin::late_update() {
  const auto* cherries = Cherries.get();
  const auto live = static_cast<int32_t>(cherries ? std::min(cherries->live_count(), kCounted) : 0);
  for (int32_t i = lastlength; i < live; ++i) Sounds::PlaySFX(Chime);
  // Follows falls as well: 5, then 3, then 4 gives one new chime.
  lastlength = live;
}

void GCWin::Hide() {
  if (auto* cherries = Cherries.get()) cherries->clear();
  game_object().set_active(false);
}

}  // namespace bv::game

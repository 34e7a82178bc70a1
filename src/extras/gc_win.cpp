#include "src/extras/gc_win.h"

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
  // The engine has no particle systems: one chime greets the panel instead of one per cherry.
  Sounds::PlaySFX(Chime);
}

void GCWin::Hide() {
  game_object().set_active(false);
}

}  // namespace bv::game

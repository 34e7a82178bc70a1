/*
 * Grades a win against the stake and runs the banner, coins and fanfare for that grade. SizeOf
 * gives the index into kSizes that Show expects. Show starts everything and returns the seconds to
 * wait, after which the caller has to call Hide.
 */
#include "src/cabinet/big_win.h"

#include <string>

#include "engine/core/game_object.h"
#include "src/assets/art_names.h"
#include "src/cabinet/sounds.h"

namespace bv::game {

std::optional<int> BigWin::SizeOf(int32_t win, int32_t stake) {
  if (stake <= 0) return std::nullopt;
  std::optional<int> size;
  for (int i = 0; i < int(kSizes.size()); ++i) {
    // The sizes rise, so the last one reached stands: 450 on a stake of 2 passes 100 and 400 but
    // not 2000, giving 1. The 64-bit product keeps a large stake times 1000 from overflowing.
    if (int64_t{win} >= int64_t{stake} * kSizes[size_t(i)].times_stake) size = i;
  }
  return size;
}

double BigWin::Show(int size, int32_t win) {
  if (!instance) return 0;
  const Size& s = kSizes[size_t(size)];
  if (auto* display = instance->Display.get()) display->set_active(true);
  if (auto* title = instance->Title.get()) title->sprite_name = art::big_win_title_sprite(size);
  if (auto* amount = instance->Amount.get()) amount->text = std::to_string(win);
  if (auto* pop = instance->PopUp.get()) {
    pop->to = {s.banner_scale, s.banner_scale, 1};
    // Puts the tween back at its small end, so a repeated show pops up again.
    pop->sample(0);
    pop->play_forward();
  }
  if (auto* coins = instance->Coins.get()) {
    coins->clear();
    coins->rate = s.coins_per_second;
    coins->duration = s.seconds - coins->lifetime;  // the last coins land as it closes
    coins->play();
  }
  Sounds::PlayMUS(instance->SFX_BigWinFanfare, s.fanfare_pitch, false);
  return s.seconds;
}

void BigWin::Hide() {
  if (!instance) return;
  if (auto* coins = instance->Coins.get()) coins->clear();
  if (auto* display = instance->Display.get()) display->set_active(false);
}

bool BigWin::Showing() {
  auto* display = instance ? instance->Display.get() : nullptr;
  return display && display->active_self();
}

}  // namespace bv::game

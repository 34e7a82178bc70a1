#include "src/basegame/cell_emitter.h"

namespace bv::game {

void CellEmitter::start() {
  if (auto* glow = Glow.get(); glow && !playing_) glow->visible = false;
}

void CellEmitter::Play() {
  stop_routine(glow_);
  glow_ = start_routine(GlowFor(kGlowSeconds));
}

Routine CellEmitter::GlowFor(double seconds_left) {
  playing_ = true;
  if (auto* glow = Glow.get()) {
    glow->sprite_name = MainTex;
    glow->visible = true;
  }
  co_await seconds(seconds_left);
  if (auto* glow = Glow.get()) glow->visible = false;
  playing_ = false;
}

}  // namespace bv::game

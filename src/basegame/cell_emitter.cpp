/*
 * Plays one cell's highlight; replaying first stops the earlier routine, which would otherwise
 * clear playing_ while the new glow still runs.
 */
#include "src/basegame/cell_emitter.h"

namespace bv::game {

void CellEmitter::Play() {
  stop_routine(glow_);
  glow_ = start_routine(GlowFor(kGlowSeconds));
}

Routine CellEmitter::GlowFor(double seconds_left) {
  playing_ = true;
  if (auto* particles = Particles.get()) {
    particles->sprite_name = MainTex;
    particles->duration = static_cast<float>(seconds_left);
    particles->play();
  }
  co_await seconds(seconds_left);
  playing_ = false;
}

}  // namespace bv::game

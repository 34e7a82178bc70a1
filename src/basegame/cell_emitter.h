#pragma once
// CellEmitter: the highlight over one symbol cell of the reel window (a child of 0Pos1 … 5Pos3).
// The win presentation and the feature select give it the picture of the symbol (`MainTex`, a
// sprite name of the highlight atlas) and play it: the cell's particle emitter sends out copies of
// the lit picture that swell and fade for a moment.
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/routine.h"
#include "engine/widgets/particle_emitter.h"

namespace bv::game {

class CellEmitter : public Component {
 public:
  static constexpr double kGlowSeconds = 1.0;

  std::string MainTex;              // the symbol picture to emit
  Weak<ParticleEmitter> Particles;  // set in the scene

  void Play();
  bool playing() const { return playing_; }

 private:
  Routine GlowFor(double seconds_left);
  RoutineId glow_ = 0;
  bool playing_ = false;
};

}  // namespace bv::game

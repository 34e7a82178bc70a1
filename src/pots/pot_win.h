#pragma once
// PotWin: the celebration of a pot paid by the top game, made from the prefab "PotWin" followed
// by the pot number and destroyed by the top game 5.1 s later. It showers the pot's symbols and
// rings its chime once for every new symbol of the shower, after all objects have been updated.
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/widgets/particle_emitter.h"

namespace bv::game {

class PotWin : public Component {
 public:
  static constexpr int32_t kMaxParticles = 100;

  // Set in the prefab: the shower of the pot's symbols, and the chime.
  Weak<ParticleEmitter> Symbols;
  ClipRef Chime;

  int32_t lastlength = 0;

  void late_update() override;
};

}  // namespace bv::game

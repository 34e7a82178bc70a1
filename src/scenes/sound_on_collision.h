#pragma once
// SoundOnCollision: plays its effect when its object begins touching an object on one of the
// layers of `Mask` (a gem landing on its tray). It goes through Sounds, so a new effect replaces
// the one playing and the effect volume applies.
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace bv::game {

class SoundOnCollision : public Component {
 public:
  ClipRef SFX_Sound;
  uint32_t Mask = 0;  // layer bits

  void on_collision_enter(const Collision& collision) override;
};

}  // namespace bv::game

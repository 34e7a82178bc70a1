/*
 * Plays the clip only for a collision that names another object whose layer is in the mask.
 */
#include "src/scenes/sound_on_collision.h"

#include "engine/core/game_object.h"
#include "src/cabinet/sounds.h"

namespace bv::game {

void SoundOnCollision::on_collision_enter(const Collision& collision) {
  if (collision.other && layer_in_mask(collision.other->layer, Mask)) Sounds::PlaySFX(SFX_Sound);
}

}  // namespace bv::game

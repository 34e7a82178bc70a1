/*
 * HitKey() lowers the key and sets a deadline, and update() restores it once the clock gets there.
 */
#include "src/highscores/high_score_key.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace bv::game {

void HighScoreKey::start() {
  StartPos = transform().local_position;
  uptime = Time::time();
  hit = false;
}

void HighScoreKey::HitKey(Vec3 /*normal*/) {
  // Measured from StartPos, so repeated hits do not sink the key further.
  transform().local_position = {StartPos.x, StartPos.y - kDip, StartPos.z};
  uptime = Time::time() + kDownSeconds;
  hit = true;
}

void HighScoreKey::update() {
  if (!hit || !Time::reached(uptime)) return;
  transform().local_position = StartPos;
  hit = false;
}

}  // namespace bv::game

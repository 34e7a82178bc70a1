/*
 * Plays, queries and rewinds named groups of tweens, skipping references whose get() gives null.
 */
#include "engine/widgets/animation.h"

namespace bv {

bool Animation::play(std::string_view clip) {
  auto it = clips_.find(clip);
  if (it == clips_.end()) return false;
  for (auto& t : it->second) {
    if (Tween* tween = t.get()) {
      // Moves the tween to its start first, so that playing a clip again does not continue from
      // the middle.
      tween->sample(0);
      tween->play_forward();
    }
  }
  return true;
}

bool Animation::is_playing(std::string_view clip) const {
  auto it = clips_.find(clip);
  if (it == clips_.end()) return false;
  for (const auto& t : it->second) {
    // One running tween is enough for the clip to count as playing.
    if (const Tween* tween = t.get(); tween && tween->is_playing()) return true;
  }
  return false;
}

void Animation::rewind() {
  for (auto& [name, tweens] : clips_) {
    for (auto& t : tweens) {
      if (Tween* tween = t.get()) {
        tween->stop();
        tween->sample(0);
      }
    }
  }
}

}  // namespace bv

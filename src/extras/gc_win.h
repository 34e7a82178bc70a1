#pragma once
// GCWin: the panel that shows a multiplied line-1 win — the line win, the multiplier and the
// multiplied win — under a shower of cherries, each new cherry with its chime. Normally hidden;
// GCMultiplier::DoGCWonAnim shows it.
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_emitter.h"

namespace bv::game {

class GCWin : public Component {
 public:
  Weak<Label> BaseWin;
  Weak<Label> MultWin;
  Weak<Label> FinalWin;
  Weak<ParticleEmitter> Cherries;
  ClipRef Chime;                           // once per new particle
  static constexpr size_t kCounted = 100;  // live particles counted, at most
  int32_t lastlength = 0;                  // live particles counted on the previous frame

  // Shows the panel with the three numbers.
  void Show(int32_t basewin, int32_t multwin, int32_t finalwin);
  void Hide();
  // After each frame's updates: a chime for each cherry more than on the last frame.
  void late_update() override;
};

}  // namespace bv::game

#pragma once
// CellEmitter: the highlight over one symbol cell of the reel window (a child of 0Pos1 … 5Pos3).
// The win presentation gives it the picture of the winning symbol (`MainTex`, a sprite name of
// the highlight atlas) and plays it: the picture glows on its sprite for a moment, then goes.
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/routine.h"
#include "engine/widgets/sprite.h"

namespace bv::game {

class CellEmitter : public Component {
 public:
  static constexpr double kGlowSeconds = 1.0;

  std::string MainTex;  // the symbol picture to emit
  Weak<Sprite> Glow;    // set in the scene; hidden while not playing

  void Play();
  bool playing() const { return playing_; }

  void start() override;

 private:
  Routine GlowFor(double seconds_left);
  RoutineId glow_ = 0;
  bool playing_ = false;
};

}  // namespace bv::game

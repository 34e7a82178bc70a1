#pragma once
// PotWin: the celebration of a pot paid by the top game, made from the prefab "PotWin" followed
// by the pot number and destroyed by the top game 5.1 s later. It showers the pot's symbols and
// rings its chime once for every new symbol of the shower, after all objects have been updated.
#include <cstdint>
#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace bv::game {

class PotWin : public Component {
 public:
  static constexpr int32_t kMaxParticles = 100;

  // Set in the prefab: the number of symbols the shower has in the air now, and the chime.
  std::function<int32_t()> Symbols;
  ClipRef Chime;

  int32_t lastlength = 0;

  void late_update() override;
};

}  // namespace bv::game

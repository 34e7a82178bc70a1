#pragma once
// Gamble (interim): the card gamble's face towards the base game while the gamble board is
// waiting for its own piece of work. Until then a gamble is never played: taking the gamble
// banks the win at once, as collecting does, and reports the gamble finished.
#include <cstdint>

#include "engine/core/component.h"

namespace bv::game {

class Gamble : public Component {
 public:
  static inline int32_t pregambled_win = 0;

  static void SetPreGambleWin(int32_t val) { pregambled_win = val; }
  // Banks the amount at stake and sets BaseGame::GambleFinished.
  void Init();

  static void reset() { pregambled_win = 0; }
};

}  // namespace bv::game

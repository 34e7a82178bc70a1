#pragma once
// Pots (interim): the progressive pots' face towards the base game while the pots and their
// server exchange are waiting for their own piece of work. Until then the pots record nothing:
// the stake reported at each start is dropped.
#include <cstdint>

namespace bv::game {

class Pots {
 public:
  // The stake of a game that has just been started and charged.
  static void STDONE(int32_t /*vtp*/) {}
};

}  // namespace bv::game

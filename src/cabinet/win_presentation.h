#pragma once
// WinPresentation: how the base game's wins are shown beyond the lines themselves. Start, lit
// while the wins are shown, cuts the presentation short (the press is taken; the rest runs at
// once, every line still paid). A win of 50 stakes or more, features' wins included, is
// celebrated once before the gamble offer, and Start cuts that short too.
#include <cstdint>
#include <optional>

#include "engine/core/routine.h"

namespace bv::game {

class WinPresentation {
 public:
  bool CutShort = false;         // Start was pressed during this win's presentation
  bool BigWinCelebrated = true;  // false from each start until the gamble offer has looked

  // A game starts: its win may be celebrated.
  void GameStarts() { BigWinCelebrated = false; }
  // The wins' presentation starts: Start has not cut it short yet.
  void PresentationStarts() { CutShort = false; }
  // True once Start has been pressed during the presentation (the press is taken).
  bool StartCutsShort();
  Routine WaitUnlessCutShort(double seconds);
  // Once per game, before the gamble offer: the size of the celebration `win` earns, if any.
  std::optional<int> BigWinToCelebrate(int32_t win, int32_t stake);
  Routine CelebrateBigWin(int size, int32_t win);
};

}  // namespace bv::game

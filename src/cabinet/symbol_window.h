#pragma once
// SymbolWindow: what the features read of the reel window after a spin, and how they light a
// cell of it, without including the base game. The base game fills both in when it starts
// (its reels' GetSymbol and its cells' highlight effects); until then the window reads empty.
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/statics.h"

namespace bv::game {

class SymbolWindow {
 public:
  static constexpr int kReels = 5, kRows = 3;

  // The symbol at (reel, row), row 0 top to 2 bottom.
  static inline std::function<int32_t(int32_t reel, int32_t row)> Symbol;
  // Plays the highlight effect of the cell (reel, row) with that cell's symbol picture.
  static inline std::function<void(int32_t reel, int32_t row)> Highlight;

  // Per reel from the left, the top row showing a symbol of class `symbol_class`, or -1; the
  // scan stops at the first reel without one.
  struct Leading {
    std::array<int32_t, kReels> found{-1, -1, -1, -1, -1};
    int32_t count = 0;  // reels from the left with one
  };
  static Leading ScanLeading(int32_t symbol_class);
  // Lights the cells that a scan found.
  static void HighlightFound(const Leading& scan);

  static void reset();
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game

#pragma once
// Line-win scoring of a window of the five main reels: each enabled line pays the first
// win-table row, in table order, whose symbol every reel of the row's mask shows on that line.
// The table lists longer runs first, so a longer run always beats a shorter one, and every mask
// starts at reel 1. BaseReels::win_analysis scores the reels' window with it.
#include <array>
#include <cstdint>
#include <span>

#include "src/rules/base_data.h"
#include "src/rules/math_variant.h"

namespace bv::game {

// [reel][row]: the symbols of window rows 0 (top) to 2 (bottom).
using Window = std::array<std::array<int32_t, 3>, BaseData::BASEGAMEREELS_COUNT>;

struct LineWins {
  std::array<int32_t, BaseData::BASEGAMEMAXLINES> found{};  // paying row + 1 per line, 0 none
  int32_t mask = 0;                                         // union of the paying rows' masks
  int32_t total = 0;                                        // for a bet of 1
};

// The rows a line pays depend on the symbols alone; what they pay is the variant's.
LineWins score_lines(const Window& window, int32_t enabled,
                     const MathVariant& variant = MathVariants::InForce());

// The symbol at window row `row` (0 top … 2 bottom) of reel `reel` (0 … 5) standing on strip
// position `stop` for its top row, as the game record keeps the stops, on the variant's strips.
int32_t symbol_at(int32_t reel, int32_t stop, int32_t row,
                  const MathVariant& variant = MathVariants::InForce());
// The main reels' window standing on `stops` (at least five).
Window window_at(std::span<const int32_t> stops);

}  // namespace bv::game

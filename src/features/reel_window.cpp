/*
 * Finds how many reels in a row from the left show a given symbol class, and lights the rows
 * found; a window without the needed callback gives an empty scan or no highlight.
 */
#include "src/features/reel_window.h"

#include "src/rules/base_data.h"

namespace bv::game {

LeadingSymbols scan_leading(const ReelWindow& window, int32_t symbol_class) {
  LeadingSymbols scan;
  if (!window.symbol) return scan;
  for (int32_t reel = 0; reel < ReelWindow::kReels; ++reel) {
    auto& row_found = scan.found[size_t(reel)];
    for (int32_t row = 0; row < ReelWindow::kRows && row_found < 0; ++row) {
      if ((window.symbol(reel, row) & BaseData::SYMBOLS & symbol_class) > 0) row_found = row;
    }
    // The first reel without the symbol ends the run: matches on reels 0, 1 and 3 count as two.
    if (row_found < 0) break;
    ++scan.count;
  }
  return scan;
}

void highlight_found(const ReelWindow& window,
                     const std::array<int32_t, ReelWindow::kReels>& found) {
  if (!window.highlight) return;
  for (int32_t reel = 0; reel < ReelWindow::kReels; ++reel) {
    if (found[size_t(reel)] >= 0) window.highlight(reel, found[size_t(reel)]);
  }
}

}  // namespace bv::game

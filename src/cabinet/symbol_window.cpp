/*
 * Scans the reel window from the left for a symbol class and lights the cells found, through two
 * callbacks that may be unset.
 */
#include "src/cabinet/symbol_window.h"

#include "src/basegame/rules/base_data.h"

namespace bv::game {

SymbolWindow::Leading SymbolWindow::ScanLeading(int32_t symbol_class) {
  Leading scan;
  if (!Symbol) return scan;
  for (int32_t reel = 0; reel < kReels; ++reel) {
    for (int32_t row = 0; row < kRows && scan.found[size_t(reel)] < 0; ++row) {
      if ((Symbol(reel, row) & BaseData::SYMBOLS & symbol_class) > 0)
        scan.found[size_t(reel)] = row;
    }
    // A class on reels 0, 1 and 3 gives a count of 2, and found[3] stays -1.
    if (scan.found[size_t(reel)] < 0) break;
    ++scan.count;
  }
  return scan;
}

void SymbolWindow::HighlightFound(const Leading& scan) {
  if (!Highlight) return;
  for (int32_t reel = 0; reel < kReels; ++reel) {
    if (scan.found[size_t(reel)] >= 0) Highlight(reel, scan.found[size_t(reel)]);
  }
}

void SymbolWindow::reset() {
  Symbol = nullptr;
  Highlight = nullptr;
}

}  // namespace bv::game

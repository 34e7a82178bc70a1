#pragma once
// What the features see of the reels after a spin. The base game, which sits above the features,
// fills it in when it asks for a feature: the symbol in each visible cell, and the cell highlight
// that shows a cell's symbol lit. The top game and the feature select scan it the same way.
#include <array>
#include <cstdint>
#include <functional>

namespace bv::game {

struct ReelWindow {
  static constexpr int kReels = 5, kRows = 3;

  // Row 0 top, 1 middle, 2 bottom.
  std::function<int32_t(int32_t reel, int32_t row)> symbol;
  std::function<void(int32_t reel, int32_t row)> highlight;
};

// Per reel from the left, the top row showing a symbol of class `symbol_class`, or -1; the scan
// stops at the first reel without one, and `count` is the number of reels before it.
struct LeadingSymbols {
  std::array<int32_t, ReelWindow::kReels> found{-1, -1, -1, -1, -1};
  int32_t count = 0;
};
LeadingSymbols scan_leading(const ReelWindow& window, int32_t symbol_class);
// Lights the cells that a scan found.
void highlight_found(const ReelWindow& window,
                     const std::array<int32_t, ReelWindow::kReels>& found);

}  // namespace bv::game

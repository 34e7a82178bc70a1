#pragma once
// What the features see of the reels after a spin. The base game, which sits above the features,
// fills it in when it asks for a feature: the symbol in each visible cell, and the cell highlight
// that shows a cell's symbol lit.
#include <cstdint>
#include <functional>

namespace bv::game {

struct ReelWindow {
  // Row 0 top, 1 middle, 2 bottom.
  std::function<int32_t(int32_t reel, int32_t row)> symbol;
  std::function<void(int32_t reel, int32_t row)> highlight;
};

}  // namespace bv::game

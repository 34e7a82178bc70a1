// The reels' window scored by the rules' line scoring: what the win presentation pays from.
#include "src/basegame/base_reels.h"
#include "src/rules/line_wins.h"

namespace bv::game {
namespace {

Window reels_window() {
  Window w{};
  for (int32_t r = 0; r < BaseData::BASEGAMEREELS_COUNT; ++r) {
    for (int32_t row = 0; row < 3; ++row) {
      w[static_cast<size_t>(r)][static_cast<size_t>(row)] = BaseReels::GetSymbol(r, row);
    }
  }
  return w;
}

}  // namespace

int32_t BaseReels::win_analysis(int32_t enabled) {
  const LineWins wins = score_lines(reels_window(), enabled);
  bgwinsfound = wins.found;
  allbgwinsfound_mask = wins.mask;
  return wins.total;
}

int32_t BaseReels::GetWinVal(int32_t winline) {
  const int32_t k = bgwinsfound[static_cast<size_t>(winline)];
  return k == 0 ? 0 : MathVariants::InForce().win_values[static_cast<size_t>(k - 1)];
}

}  // namespace bv::game

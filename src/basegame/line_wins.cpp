// Line-win evaluation: each enabled line pays the first win-table row, in table order, whose
// symbol every reel of the row's mask shows on that line. The table lists longer runs first,
// so a longer run always beats a shorter one, and every mask starts at reel 1.
#include "src/basegame/base_reels.h"

namespace bv::game {
namespace {

using LineSymbols = std::array<int32_t, BaseData::BASEGAMEREELS_COUNT>;

LineSymbols symbols_on(int32_t line) {
  LineSymbols s{};
  for (int32_t r = 0; r < BaseData::BASEGAMEREELS_COUNT; ++r) {
    s[static_cast<size_t>(r)] = BaseReels::GetSymbol(r, BaseData::winline_offsets[line][r]);
  }
  return s;
}

bool row_matches(const BaseData::WinTable_Struct& row, const LineSymbols& s) {
  for (int32_t r = 0; r < BaseData::BASEGAMEREELS_COUNT; ++r) {
    if ((row.WinMask & (BaseData::RL1 << r)) == 0) continue;
    if (!BaseData::matches(s[static_cast<size_t>(r)], row.Symbol)) return false;
  }
  return true;
}

}  // namespace

int32_t BaseReels::win_analysis(int32_t enabled) {
  allbgwinsfound_mask = 0;
  int32_t total = 0;
  for (int32_t i = 0; i < BaseData::BASEGAMEMAXLINES; ++i) {
    auto& found = bgwinsfound[static_cast<size_t>(i)];
    found = 0;
    if ((enabled & (1 << i)) == 0) continue;
    const LineSymbols symbols = symbols_on(i);
    for (int32_t j = 0; BaseData::Wintable[static_cast<size_t>(j)].WinValue > 0; ++j) {
      const auto& row = BaseData::Wintable[static_cast<size_t>(j)];
      if (!row_matches(row, symbols)) continue;
      total += row.WinValue;
      found = j + 1;
      allbgwinsfound_mask |= row.WinMask;
      break;
    }
  }
  return total;
}

int32_t BaseReels::GetWinVal(int32_t winline) {
  const int32_t k = bgwinsfound[static_cast<size_t>(winline)];
  return k == 0 ? 0 : BaseData::Wintable[static_cast<size_t>(k - 1)].WinValue;
}

}  // namespace bv::game

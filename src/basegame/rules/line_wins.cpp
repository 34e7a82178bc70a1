/*
 * Scores a window of reel symbols against the win table and builds such windows from reel stops.
 * window_at reads the bands through symbol_at; score_lines takes each enabled line out of the
 * window and looks for its first matching row. The live reels are not consulted, so any window can
 * be scored.
 */
#include "src/basegame/rules/line_wins.h"

namespace bv::game {
namespace {

using LineSymbols = std::array<int32_t, BaseData::BASEGAMEREELS_COUNT>;

LineSymbols symbols_on(const Window& window, int32_t line) {
  LineSymbols s{};
  for (size_t r = 0; r < s.size(); ++r) {
    s[r] = window[r][static_cast<size_t>(BaseData::winline_offsets[line][r])];
  }
  return s;
}

bool row_matches(const BaseData::WinTable_Struct& row, const LineSymbols& s) {
  for (size_t r = 0; r < s.size(); ++r) {
    if ((row.WinMask & (BaseData::RL1 << r)) == 0) continue;
    if (!BaseData::matches(s[r], row.Symbol)) return false;
  }
  return true;
}

}  // namespace

LineWins score_lines(const Window& window, int32_t enabled) {
  LineWins wins;
  for (int32_t i = 0; i < BaseData::BASEGAMEMAXLINES; ++i) {
    if ((enabled & (1 << i)) == 0) continue;
    const LineSymbols symbols = symbols_on(window, i);
    // The first row without a positive WinValue ends the table, so the table needs one.
    for (int32_t j = 0; BaseData::Wintable[static_cast<size_t>(j)].WinValue > 0; ++j) {
      const auto& row = BaseData::Wintable[static_cast<size_t>(j)];
      if (!row_matches(row, symbols)) continue;
      wins.total += row.WinValue;
      // Stored as row index plus 1, leaving 0 to mean no win.
      wins.found[static_cast<size_t>(i)] = j + 1;
      wins.mask |= row.WinMask;
      break;
    }
  }
  return wins;
}

int32_t symbol_at(int32_t reel, int32_t stop, int32_t row) {
  const auto band = BaseData::basegame_bands[static_cast<size_t>(reel)];
  const auto n = static_cast<int64_t>(band.size());
  // The second modulo wraps negative stops: -1 on a band of 40 gives 39.
  return band[static_cast<size_t>(((int64_t{stop} + row) % n + n) % n)];
}

Window window_at(std::span<const int32_t> stops) {
  Window w{};
  for (int32_t r = 0; r < BaseData::BASEGAMEREELS_COUNT; ++r) {
    for (int32_t row = 0; row < 3; ++row) {
      w[static_cast<size_t>(r)][static_cast<size_t>(row)] =
          symbol_at(r, stops[static_cast<size_t>(r)], row);
    }
  }
  return w;
}

}  // namespace bv::game

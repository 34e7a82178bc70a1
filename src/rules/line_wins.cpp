#include "src/rules/line_wins.h"

#include <bit>

namespace bv::game {
namespace {

using B = BaseData;
using RowSet = uint32_t;  // bit j: win-table row j
static_assert(B::kWinTableRows <= 32, "a row set holds every row of the win table");

constexpr int kFirstClassBit = std::countr_zero(static_cast<uint32_t>(B::SYMBOLS));
constexpr int kClassCount = std::popcount(static_cast<uint32_t>(B::SYMBOLS));

// The win table as row sets: for each symbol class the rows whose symbol carries it, and for
// each reel the rows that do not look at that reel. A row pays on a line when every reel of the
// line shows one of the row's classes or is outside the row's mask, so the rows a line can pay
// are the AND of its five cells' sets, and the first of them is its lowest bit. Only the table's
// symbols and masks feed it, and they never change.
struct RowIndex {
  std::array<RowSet, kClassCount> by_class{};
  std::array<RowSet, B::BASEGAMEREELS_COUNT> ignoring_reel{};
  RowSet paying = 0;  // the rows before the end marker

  RowIndex() {
    for (size_t j = 0; j < B::Wintable.size() && B::Wintable[j].WinValue > 0; ++j) {
      const auto& row = B::Wintable[j];
      const RowSet bit = RowSet{1} << j;
      paying |= bit;
      for (int c = 0; c < kClassCount; ++c) {
        if (row.Symbol & B::SYMBOLS & (1 << (kFirstClassBit + c))) by_class[c] |= bit;
      }
      for (size_t r = 0; r < ignoring_reel.size(); ++r) {
        if ((row.WinMask & (B::RL1 << r)) == 0) ignoring_reel[r] |= bit;
      }
    }
  }

  // The rows that a symbol on reel `r` allows.
  RowSet allowed(int32_t symbol, size_t r) const {
    RowSet rows = ignoring_reel[r];
    for (auto classes = static_cast<uint32_t>(symbol & B::SYMBOLS) >> kFirstClassBit; classes;
         classes &= classes - 1) {
      rows |= by_class[static_cast<size_t>(std::countr_zero(classes))];
    }
    return rows & paying;
  }
};

const RowIndex& row_index() {
  static const RowIndex index;
  return index;
}

}  // namespace

LineWins score_lines(const Window& window, int32_t enabled, const MathVariant& variant) {
  const RowIndex& index = row_index();
  std::array<std::array<RowSet, 3>, B::BASEGAMEREELS_COUNT> cells;
  for (size_t r = 0; r < cells.size(); ++r) {
    for (size_t row = 0; row < 3; ++row) cells[r][row] = index.allowed(window[r][row], r);
  }
  LineWins wins;
  for (int32_t i = 0; i < B::BASEGAMEMAXLINES; ++i) {
    if ((enabled & (1 << i)) == 0) continue;
    RowSet rows = index.paying;
    for (size_t r = 0; r < cells.size() && rows; ++r) {
      rows &= cells[r][static_cast<size_t>(B::winline_offsets[i][r])];
    }
    if (!rows) continue;
    const int j = std::countr_zero(rows);
    const auto& row = B::Wintable[static_cast<size_t>(j)];
    wins.total += variant.win_values[static_cast<size_t>(j)];
    wins.found[static_cast<size_t>(i)] = j + 1;
    wins.mask |= row.WinMask;
  }
  return wins;
}

int32_t symbol_at(int32_t reel, int32_t stop, int32_t row, const MathVariant& variant) {
  const auto band = variant.strip(reel);
  const auto n = static_cast<int64_t>(band.size());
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

/*
 * Holds the numbers that line scoring runs on. A stop selects three neighbouring entries of a
 * strip, winline_offsets picks one of them per reel, and the class bits of those symbols are
 * tested against the rows of Wintable in order. Wintable holds strings and is filled at program
 * start, so static initialisers in other files must not read it.
 */
#include "src/rules/base_data.h"

namespace bv::game {
namespace {

using B = BaseData;
// W is WILD, not SYM_WILD: 8384672 is 4194464 plus ALLFRT (4190208), so it shares a class bit with
// each of the ten paying symbols. SYM_WILD's own class appears in no win-table row.
constexpr int32_t R7 = B::SYM_RED7, ME = B::SYM_MELON, OR = B::SYM_ORANGE, LE = B::SYM_LEMON,
                  CH = B::SYM_CHERRY, AC = B::SYM_ACE, KI = B::SYM_KING, QU = B::SYM_QUEEN,
                  JA = B::SYM_JACK, TE = B::SYM_TEN, W = B::WILD, TG = B::SYM_TOPGAME,
                  FE = B::SYM_FEAT, GC = B::SYM_GC, BL = B::SYM_BLANK;

}  // namespace

// clang-format off
const std::array<int32_t, BaseData::kStripLength> BaseData::basegame_band1{
    R7, TE, TE, FE, CH, OR, LE, JA, OR, KI,
    TG, TE, TE, TG, W,  LE, FE, CH, QU, LE,
    OR, JA, TG, QU, CH, FE, ME, TE, TG, CH,
    KI, LE, AC, AC, LE, W,  CH, JA, JA, JA};
// Strips are cyclic, since symbol_at takes positions modulo the length: stop 39 here shows TE, R7,
// JA from top to bottom.
const std::array<int32_t, BaseData::kStripLength> BaseData::basegame_band2{
    R7, JA, JA, JA, LE, W,  KI, OR, TG, OR,
    QU, CH, CH, CH, FE, LE, TE, ME, AC, ME,
    JA, JA, TG, FE, KI, W,  AC, TE, LE, TE,
    CH, CH, JA, OR, QU, FE, LE, TE, TE, TE};
// Count the entries after an edit: a missing one still compiles and leaves a 0 at the end, which
// has no class and matches no row.
const std::array<int32_t, BaseData::kStripLength> BaseData::basegame_band3{
    R7, AC, CH, CH, KI, FE, TE, TE, TE, LE,
    AC, OR, TG, ME, W,  CH, CH, JA, FE, JA,
    LE, TG, R7, TE, CH, JA, OR, JA, ME, JA,
    ME, QU, LE, W,  TE, FE, LE, KI, FE, QU};
const std::array<int32_t, BaseData::kStripLength> BaseData::basegame_band4{
    R7, TE, TE, TE, LE, FE, JA, JA, TG, AC,
    R7, QU, OR, TE, FE, TE, CH, QU, TG, KI,
    ME, CH, AC, CH, CH, FE, ME, JA, OR, KI,
    R7, TE, QU, LE, LE, AC, JA, CH, JA, LE};
const std::array<int32_t, BaseData::kStripLength> BaseData::basegame_band5{
    R7, TE, TE, TE, CH, QU, FE, KI, OR, QU,
    TG, AC, LE, LE, LE, CH, AC, FE, OR, JA,
    R7, JA, ME, QU, CH, W,  TE, ME, KI, OR,
    FE, LE, TE, TG, AC, CH, JA, JA, CH, JA};
// GC stands at 0, 5, 10, 12, 15, 20, 25, 30 and 35. four_gc blanks five of these by position, so
// its list must follow any move here.
const std::array<int32_t, BaseData::kGCStripLength> BaseData::basegame_band6{
    GC, BL, BL, BL, BL, GC, BL, BL, BL, BL,
    GC, BL, GC, BL, BL, GC, BL, BL, BL, BL,
    GC, BL, BL, BL, BL, GC, BL, BL, BL, BL,
    GC, BL, BL, BL, BL, GC};

const std::array<std::span<const int32_t>, BaseData::MAXGAMEREELS_COUNT> BaseData::basegame_bands{
    basegame_band1, basegame_band2, basegame_band3, basegame_band4, basegame_band5,
    basegame_band6};

// Order decides, not value: W, W, W, TE, ME pays row 19 (four tens, 20), not row 20 (three red
// sevens, 100). The closing row's value of 0 ends the scan, so paying rows must stand before it.
std::array<BaseData::WinTable_Struct, BaseData::kWinTableRows> BaseData::Wintable{{
    {0, NORMAL, WIN5OAK, 5000, SYM_RED7, "5000"},
    {1, NORMAL, WIN5OAK, 1000, SYM_MELON, "1000 "},
    {2, NORMAL, WIN5OAK, 800, SYM_ORANGE, "800 "},
    {3, NORMAL, WIN5OAK, 500, SYM_LEMON, "500 "},
    {4, NORMAL, WIN5OAK, 400, SYM_CHERRY, "400 "},
    {5, NORMAL, WIN5OAK, 400, SYM_ACE, "400 "},
    {6, NORMAL, WIN5OAK, 250, SYM_KING, "250 "},
    {7, NORMAL, WIN5OAK, 250, SYM_QUEEN, "250 "},
    {8, NORMAL, WIN5OAK, 250, SYM_JACK, "250 "},
    {9, NORMAL, WIN5OAK, 250, SYM_TEN, "250 "},
    {10, NORMAL, WIN4OAK, 400, SYM_RED7, "400 "},
    {11, NORMAL, WIN4OAK, 100, SYM_MELON, "100 "},
    {12, NORMAL, WIN4OAK, 80, SYM_ORANGE, "80  "},
    {13, NORMAL, WIN4OAK, 60, SYM_LEMON, "60  "},
    {14, NORMAL, WIN4OAK, 40, SYM_CHERRY, "40  "},
    {15, NORMAL, WIN4OAK, 40, SYM_ACE, "40  "},
    {16, NORMAL, WIN4OAK, 20, SYM_KING, "20  "},
    {17, NORMAL, WIN4OAK, 20, SYM_QUEEN, "20  "},
    {18, NORMAL, WIN4OAK, 20, SYM_JACK, "20  "},
    {19, NORMAL, WIN4OAK, 20, SYM_TEN, "20  "},
    {20, NORMAL, WIN3OAK, 100, SYM_RED7, "100 "},
    {21, NORMAL, WIN3OAK, 40, SYM_MELON, "40  "},
    {22, NORMAL, WIN3OAK, 30, SYM_ORANGE, "30  "},
    {23, NORMAL, WIN3OAK, 20, SYM_LEMON, "20  "},
    {24, NORMAL, WIN3OAK, 10, SYM_CHERRY, "10  "},
    {25, NORMAL, WIN3OAK, 10, SYM_ACE, "10  "},
    {26, NORMAL, WIN3OAK, 10, SYM_KING, "10  "},
    {27, NORMAL, WIN3OAK, 10, SYM_QUEEN, "10  "},
    {28, NORMAL, WIN3OAK, 10, SYM_JACK, "10   "},
    {29, NORMAL, WIN3OAK, 10, SYM_TEN, "10   "},
    {0, NONE, 0, 0, 0, ""},
}};

// Line i is enabled by bit 1 << i. Index 0 must stay the middle row, the only one
// exact_line_return fills.
const int32_t BaseData::winline_offsets[BASEGAMEMAXLINES][BASEGAMEREELS_COUNT]{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0},
    {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}, {1, 0, 0, 0, 1}, {1, 1, 0, 1, 1}, {1, 2, 2, 2, 1},
    {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 2, 0, 2, 0},
    {2, 0, 2, 0, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2}, {0, 2, 2, 2, 2}, {2, 0, 0, 0, 0}};
// clang-format on

const std::array<std::string, 16> BaseData::symbols_text{" R7", " ME", " OR", " LE", " CH", " AC",
                                                         " KI", " QU", " JA", " TE", " WL", " FS",
                                                         " PI", " GC", " --", " FG"};

// Clears only the counts. Symbols, masks and values must stay fixed at run time, because
// score_lines and the variants keep data derived from them on first use.
void BaseData::reset() {
  for (auto& row : Wintable) row.Count = 0;
}

std::string symbol_name(int32_t symbol) {
  static constexpr std::array<const char*, 16> kNames{
      "RED7", "MELON", "ORANGE", "LEMON",   "CHERRY", "ACE", "KING",  "QUEEN",
      "JACK", "TEN",   "WILD",   "TOPGAME", "FEAT",   "GC",  "BLANK", "FREE"};
  // For SYM_MELON, 8208 & 4080 is 16, and 16 >> 4 gives index 1. The modulo keeps images above 15
  // inside the table.
  return kNames[static_cast<size_t>(BaseData::image_of(symbol)) % kNames.size()];
}

}  // namespace bv::game

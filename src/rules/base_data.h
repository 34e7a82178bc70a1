#pragma once
// BaseData: the fixed data of the base game — the symbol encoding, the six reel strips, the
// line-win table, the rows that each win line crosses, the reel and line masks. Nothing here
// changes after start-up except the win table's `Count` statistics.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace bv::game {

class BaseData {
 public:
  static constexpr int32_t BASEGAMEREELS_COUNT = 5;
  static constexpr int32_t MAXGAMEREELS_COUNT = 6;
  static constexpr int32_t BASEGAMEMAXLINES = 20;

  // A symbol: a one-hot class in bits 12-27 and its image number in bits 4-11.
  static constexpr int32_t SYM_RED7 = 4096;
  static constexpr int32_t SYM_MELON = 8208;
  static constexpr int32_t SYM_ORANGE = 16416;
  static constexpr int32_t SYM_LEMON = 32816;
  static constexpr int32_t SYM_CHERRY = 65600;
  static constexpr int32_t SYM_ACE = 131152;
  static constexpr int32_t SYM_KING = 262240;
  static constexpr int32_t SYM_QUEEN = 524400;
  static constexpr int32_t SYM_JACK = 1048704;
  static constexpr int32_t SYM_TEN = 2097296;
  static constexpr int32_t SYM_WILD = 4194464;
  static constexpr int32_t SYM_TOPGAME = 8388784;
  static constexpr int32_t SYM_FEAT = 16777408;
  static constexpr int32_t SYM_GC = 33554640;
  static constexpr int32_t SYM_BLANK = 67109088;
  static constexpr int32_t SYM_FREE = 134217968;
  static constexpr int32_t SYM_MIXED = 0;

  static constexpr int32_t SYM_FRUIT1 = SYM_RED7;
  static constexpr int32_t SYM_FRUIT2 = SYM_MELON;
  static constexpr int32_t SYM_FRUIT3 = SYM_ORANGE;
  static constexpr int32_t SYM_FRUIT4 = SYM_LEMON;
  static constexpr int32_t SYM_FRUIT5 = SYM_CHERRY;
  static constexpr int32_t SYM_FRUIT6 = SYM_ACE;
  static constexpr int32_t SYM_FRUIT7 = SYM_KING;
  static constexpr int32_t SYM_FRUIT8 = SYM_QUEEN;
  static constexpr int32_t SYM_FRUIT9 = SYM_JACK;
  static constexpr int32_t SYM_FRUIT10 = SYM_TEN;

  static constexpr int32_t SYMBOLS = 268431360;
  static constexpr int32_t ALLFRT = 4190208;
  static constexpr int32_t OVERFRT = 0;
  // What a wild position holds: the wild class, all ten paying classes and image 10.
  static constexpr int32_t WILD = 8384672;
  static constexpr int32_t NUMBERS = 15;
  static constexpr int32_t IMAGES = 4080;

  static constexpr int32_t RL1 = 1, RL2 = 2, RL3 = 4, RL4 = 8, RL5 = 16, RL6 = 32, RL7 = 64,
                           RL8 = 128;
  static constexpr int32_t RL12 = 3, RL13 = 5, RL23 = 6, RL123 = 7, RL1234 = 15, RL12345 = 31,
                           RL123456 = 63;
  static constexpr int32_t BASEGAME_RLS = (1 << BASEGAMEREELS_COUNT) - 1;

  static constexpr int32_t WIN1OAK = 1, WIN2OAK = 3, WIN3OAK = 7, WIN4OAK = 15, WIN5OAK = 31;

  static constexpr int32_t LINE1 = 1 << 0, LINE2 = 1 << 1, LINE3 = 1 << 2, LINE4 = 1 << 3,
                           LINE5 = 1 << 4, LINE6 = 1 << 5, LINE7 = 1 << 6, LINE8 = 1 << 7,
                           LINE9 = 1 << 8, LINE10 = 1 << 9, LINE11 = 1 << 10, LINE12 = 1 << 11,
                           LINE13 = 1 << 12, LINE14 = 1 << 13, LINE15 = 1 << 14, LINE16 = 1 << 15,
                           LINE17 = 1 << 16, LINE18 = 1 << 17, LINE19 = 1 << 18, LINE20 = 1 << 19;
  static constexpr int32_t LINESPECIAL = 1048576;
  static constexpr int32_t LINE1TO3 = 0x7, ELINE1TO3 = 0x6, LINE1TO5 = 0x1F, ELINE1TO5 = 0x18,
                           LINE1TO10 = 0x3FF, ELINE1TO10 = 0x3E0, LINE2TO10 = 0x3FE,
                           LINE1TO20 = 0xFFFFF, ELINE1TO20 = 0xFFC00, LINE2TO20 = 0xFFFFE;

  enum WinType : int32_t { NONE = 0, NORMAL = 1, SOMETHINGELSE = 2 };

  struct WinTable_Struct {
    int32_t Index;
    WinType Type;
    int32_t WinMask;
    int32_t WinValue;
    int32_t Symbol;
    std::string Text;
    int32_t Count = 0;
    WinTable_Struct(int32_t index, WinType type, int32_t mask, int32_t winvalue, int32_t symbol,
                    std::string text)
        : Index(index),
          Type(type),
          WinMask(mask),
          WinValue(winvalue),
          Symbol(symbol),
          Text(std::move(text)) {}
  };

  static constexpr int kWinTableRows = 31;
  static constexpr int kStripLength = 40;
  static constexpr int kGCStripLength = 36;

  static const std::array<int32_t, kStripLength> basegame_band1, basegame_band2, basegame_band3,
      basegame_band4, basegame_band5;
  static const std::array<int32_t, kGCStripLength> basegame_band6;
  static const std::array<std::span<const int32_t>, MAXGAMEREELS_COUNT> basegame_bands;

  // Paid in table order: every five-of-a-kind row before the fours, those before the threes.
  static std::array<WinTable_Struct, kWinTableRows> Wintable;
  // [line][reel]: the window row (0 top, 1 middle, 2 bottom) that each line crosses.
  static const int32_t winline_offsets[BASEGAMEMAXLINES][BASEGAMEREELS_COUNT];
  static const std::array<std::string, 16> symbols_text;

  static constexpr int32_t image_of(int32_t symbol) { return (symbol & IMAGES) >> 4; }
  static constexpr bool matches(int32_t a, int32_t b) { return (a & SYMBOLS & b) != 0; }

  // Counts back to 0.
  static void reset();
};

// The symbol's name by its image ("RED7", "WILD", "BLANK", ...), as the console, the recall and
// the exact report show it.
std::string symbol_name(int32_t symbol);

}  // namespace bv::game

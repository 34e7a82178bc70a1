#pragma once
// Where things sit on the drawn cabinet, in 1024 × 768 layout units with the origin at the top
// left of each glass. The glass art leaves its windows at these places, so the scene builder
// places reels, meters, pots and the gamble board with the same numbers.
#include <array>
#include <cmath>
#include <numbers>

namespace bv::game::layout {

struct Rect {
  int x, y, w, h;
  constexpr int cx() const { return x + w / 2; }
  constexpr int cy() const { return y + h / 2; }
};

inline constexpr int kGlassW = 1024, kGlassH = 768;

// Lower glass: five main reels of three rows and the GC reel beside them.
inline constexpr int kCellW = 140, kCellH = 124;  // one symbol of a main reel
inline constexpr int kReelTop = 84;
inline constexpr int kReelPitchX = 152;
inline constexpr std::array<Rect, 5> kReels = {{{96, kReelTop, kCellW, 3 * kCellH},
                                                {248, kReelTop, kCellW, 3 * kCellH},
                                                {400, kReelTop, kCellW, 3 * kCellH},
                                                {552, kReelTop, kCellW, 3 * kCellH},
                                                {704, kReelTop, kCellW, 3 * kCellH}}};
inline constexpr int kGCCellW = 96, kGCCellH = 74;  // the GC reel's symbol
inline constexpr Rect kGCReel{866, 270 - 3 * kGCCellH / 2, kGCCellW, 3 * kGCCellH};
// The line marks sit left of reel 1, two columns per row band.
inline constexpr int kLineMarkW = 32, kLineMarkH = 26;

// The number's window inside a meter frame.
constexpr Rect meter_window(Rect r) {
  return {r.x + 8, r.y + 27, r.w - 16, r.h - 35};
}

// Line n's mark: beside the row where the line enters reel 1, two columns per row band.
constexpr Rect line_mark(int line) {
  constexpr int entry_row[20] = {1, 0, 2, 0, 2, 0, 2, 1, 1, 1, 0, 2, 1, 1, 0, 2, 0, 2, 0, 2};
  int row = entry_row[line - 1], slot = 0;
  for (int l = 1; l < line; ++l) slot += entry_row[l - 1] == row;
  int x = 6 + (slot % 2) * (kLineMarkW + 2);
  int y = kReelTop + row * kCellH + 6 + (slot / 2) * (kLineMarkH + 3);
  return {x, y, kLineMarkW, kLineMarkH};
}

inline constexpr Rect kComms{212, 14, 600, 50};
inline constexpr Rect kCreditValue{24, 18, 150, 44};
inline constexpr Rect kFreeGamesTop{850, 18, 150, 44};
inline constexpr Rect kMeterCredit{96, 474, 200, 78};
inline constexpr Rect kMeterBankWin{300, 474, 200, 78};
inline constexpr Rect kMeterBet{510, 474, 104, 78};
inline constexpr Rect kMeterTotalBet{624, 474, 112, 78};
inline constexpr Rect kMeterLines{746, 474, 92, 78};
inline constexpr Rect kMeterGC{866, 474, 96, 78};
// The session's time and net position, a thin strip between the hold row and the main row.
inline constexpr Rect kSessionMeter{280, 644, 380, 24};
// The button console below the meters: the hold buttons in a row under their reels, the
// main buttons in a row below (centres; the button sprites carry their own bezel and glow).
inline constexpr Rect kConsole{0, 566, 1024, 202};
inline constexpr int kHoldRowY = 612, kMainRowY = 706;
inline constexpr std::array<int, 8> kMainRowX = {72, 190, 308, 426, 544, 662, 780, 910};

// Top glass.
inline constexpr Rect kLogo{212, 12, 600, 100};
inline constexpr int kWheelCX = 512, kWheelCY = 440, kWheelRadius = 250, kBulbRing = 276;
// The ring of bulbs round the wheel: bulb i sits i / kBulbs of a turn clockwise from the top.
inline constexpr int kBulbs = 25;
inline std::array<float, 2> bulb_centre(int i) {
  const float a = float(i) * 2 * std::numbers::pi_v<float> / kBulbs;
  return {kWheelCX + kBulbRing * std::sin(a), kWheelCY - kBulbRing * std::cos(a)};
}
inline constexpr std::array<Rect, 4> kPots = {
    {{20, 190, 196, 120}, {808, 190, 196, 120}, {20, 470, 196, 120}, {808, 470, 196, 120}}};
// Each pot's name and colour, on its display and on its segment of the wheel.
struct PotLook {
  const char* name;
  unsigned colour;
};
inline constexpr std::array<PotLook, 4> kPotLooks = {
    {{"DIAMOND", 0x9AE8FF}, {"RUBY", 0xFF2A4A}, {"SAPPHIRE", 0x2A6AFF}, {"EMERALD", 0x22D85A}}};

// The gamble board covers the reels; card positions are centres within the board.
inline constexpr Rect kGambleBoard{96, 60, 868, 396};
inline constexpr int kBigCardW = 72, kBigCardH = 100, kSmallCardW = 34, kSmallCardH = 46;
constexpr std::array<std::array<int, 2>, 12> gamble_card_centres() {
  std::array<std::array<int, 2>, 12> c{};
  for (int i = 0; i < 6; ++i) {
    c[i] = {114 + i * 128, 60};
    c[6 + i] = {754 - i * 128, 336};
  }
  return c;
}
inline constexpr auto kGambleCards = gamble_card_centres();
inline constexpr Rect kGambleStake{314, 122, 240, 54};
inline constexpr std::array<Rect, 5> kGambleWinPanels = {{{34, 184, 150, 40},
                                                          {194, 184, 150, 40},
                                                          {359, 184, 150, 40},
                                                          {524, 184, 150, 40},
                                                          {684, 184, 150, 40}}};
inline constexpr int kHistoryY = 256, kHistoryX0 = 254, kHistoryPitch = 40;  // card centres

}  // namespace bv::game::layout

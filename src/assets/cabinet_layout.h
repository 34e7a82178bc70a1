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

// The five reels and the GC reel together, inside one gold frame; the frame's dark inside is
// the group grown by kReelFrameInset with corners of kReelFrameInsideRadius.
inline constexpr Rect kReelGroup{kReels[0].x, kReelTop, kGCReel.x + kGCReel.w - kReels[0].x,
                                 3 * kCellH};
inline constexpr int kReelFrameInset = 6, kReelFrameInsideRadius = 16;

// The gamble board fills the reel frame's inside exactly (the gold frame is its border); card
// positions are centres within the board.
inline constexpr Rect kGambleBoard{kReelGroup.x - kReelFrameInset, kReelGroup.y - kReelFrameInset,
                                   kReelGroup.w + 2 * kReelFrameInset,
                                   kReelGroup.h + 2 * kReelFrameInset};
inline constexpr int kBigCardW = 72, kBigCardH = 100, kSmallCardW = 34, kSmallCardH = 46;
constexpr std::array<std::array<int, 2>, 12> gamble_card_centres() {
  std::array<std::array<int, 2>, 12> c{};
  for (int i = 0; i < 6; ++i) {
    c[i] = {kGambleBoard.w / 2 - 320 + i * 128, 60};
    c[6 + i] = {kGambleBoard.w / 2 + 320 - i * 128, 324};
  }
  return c;
}
inline constexpr auto kGambleCards = gamble_card_centres();
inline constexpr Rect kGambleStake{kGambleBoard.w / 2 - 120, 116, 240, 54};
// By the pick's panel index (black 0, red 1, J Q K A 2, K A 3, ace 4), placed left to right in
// the order of the gamble buttons on the panel: red, black, J Q K A, K A, ace.
inline constexpr int kGamblePanelW = 150, kGamblePanelH = 40, kGamblePanelY = 178;
constexpr int gamble_panel_x(int slot) {
  return kGambleBoard.w / 2 - (5 * kGamblePanelW + 4 * 14) / 2 + slot * (kGamblePanelW + 14);
}
inline constexpr std::array<Rect, 5> kGambleWinPanels = {
    {{gamble_panel_x(1), kGamblePanelY, kGamblePanelW, kGamblePanelH},
     {gamble_panel_x(0), kGamblePanelY, kGamblePanelW, kGamblePanelH},
     {gamble_panel_x(2), kGamblePanelY, kGamblePanelW, kGamblePanelH},
     {gamble_panel_x(3), kGamblePanelY, kGamblePanelW, kGamblePanelH},
     {gamble_panel_x(4), kGamblePanelY, kGamblePanelW, kGamblePanelH}}};
inline constexpr int kHistoryY = 248, kHistoryX0 = kGambleBoard.w / 2 - 175,
                     kHistoryPitch = 40;  // card centres

}  // namespace bv::game::layout

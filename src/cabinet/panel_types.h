#pragma once
// The panel's enumerations: the buttons (one input flag each in Buttons::Inputs, indexed by
// the value), the lamp states and the dashboards (groups of buttons). Scoped, because their
// value names (Start, Bet, Line, BaseGame, ...) are also class names of the game.
#include <array>
#include <cstdint>
#include <string_view>

namespace bv::game {

enum class Button : int32_t {
  Start = 0,
  AutoStart = 1,
  GetCredit = 2,
  Bet = 3,
  Line = 4,
  Help = 5,
  HighScores = 6,
  Payout = 7,
  Spin = 8,
  GamA = 9,
  GamJQKA = 10,
  GamKA = 11,
  GamBlack = 12,
  GamRed = 13,
  GamCollect = 14,
  Nudge1 = 15,
  Nudge2 = 16,
  Nudge3 = 17,
  Nudge4 = 18,
  Nudge5 = 19,
  Hold1 = 20,
  Hold2 = 21,
  Hold3 = 22,
  Hold4 = 23,
  Hold5 = 24,
  TakeIt = 25,
  LeaveIt = 26,
  KOTakeIt = 27,
  SubmitYes = 28,
  SubmitNo = 29,
  NUMBUTTONS = 30,
};

enum class FlashState : int32_t { OFF = 0, LIT = 1, FLASH = 2, STOPFLASH = 3, PRESSED = 4 };

enum class DashBoard : int32_t { BaseGame = 0, GemTakeIt = 1, Knockouts = 2, NUMDASHBOARDS = 3 };

constexpr int kButtonCount = static_cast<int>(Button::NUMBUTTONS);
constexpr int kDashBoardCount = static_cast<int>(DashBoard::NUMDASHBOARDS);

// The index of a button's input flag: Buttons::Inputs[button_index(Button::Start)].
constexpr int button_index(Button b) {
  return static_cast<int>(b);
}

// Enumeration names, as the scene objects are named ("Button_" + name, "Dash_" + name).
constexpr std::array<std::string_view, kButtonCount> kButtonNames{
    "Start",  "AutoStart", "GetCredit", "Bet",      "Line",      "Help",    "HighScores", "Payout",
    "Spin",   "GamA",      "GamJQKA",   "GamKA",    "GamBlack",  "GamRed",  "GamCollect", "Nudge1",
    "Nudge2", "Nudge3",    "Nudge4",    "Nudge5",   "Hold1",     "Hold2",   "Hold3",      "Hold4",
    "Hold5",  "TakeIt",    "LeaveIt",   "KOTakeIt", "SubmitYes", "SubmitNo"};
constexpr std::array<std::string_view, kDashBoardCount> kDashBoardNames{"BaseGame", "GemTakeIt",
                                                                        "Knockouts"};
constexpr std::array<std::string_view, 5> kFlashStateNames{"OFF", "LIT", "FLASH", "STOPFLASH",
                                                           "PRESSED"};

constexpr std::string_view button_name(Button b) {
  return kButtonNames[button_index(b)];
}
}  // namespace bv::game

#pragma once
// The gamble's picks: which button takes each, which cards win it, what it pays and which
// panel lights. Cards are numbered 0 to 11 round the ring: even ones red, 8 to 11 J Q K A.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "src/cabinet/panel_types.h"

namespace bv::game {

enum gamble_options : int32_t {
  GAMBLE_NOTPRESSED = 0,
  GAMBLE_RED = 1,
  GAMBLE_BLACK = 2,
  GAMBLE_COLLECT = 3,
  GAMBLE_X3 = 4,
  GAMBLE_X6 = 5,
  GAMBLE_X12 = 6,
  GAMBLE_ENDED = 7,
};

inline constexpr std::array<std::string_view, 8> kGambleOptionNames{
    "NOTPRESSED", "RED", "BLACK", "COLLECT", "X3", "X6", "X12", "ENDED"};

struct GamblePick {
  gamble_options option;
  Button button;
  int32_t pays;
  int panel;
  int32_t lowest_card;  // for red and black: 0 and 1 with every second card
  bool every_second;
  const char* name;  // as the help and the message bar say it

  constexpr bool wins(int32_t card) const {
    return every_second ? card % 2 == lowest_card : card >= lowest_card;
  }
};

// In the order the inputs are polled (after Collect).
inline constexpr std::array<GamblePick, 5> kGamblePicks{{
    {GAMBLE_RED, Button::GamRed, 2, 1, 0, true, "Red"},
    {GAMBLE_BLACK, Button::GamBlack, 2, 0, 1, true, "Black"},
    {GAMBLE_X3, Button::GamJQKA, 3, 2, 8, false, "J or better"},
    {GAMBLE_X6, Button::GamKA, 6, 3, 10, false, "K or better"},
    {GAMBLE_X12, Button::GamA, 12, 4, 11, false, "Ace"},
}};
inline constexpr int kPickCount = static_cast<int>(kGamblePicks.size());

// The panel's gamble row, left to right: the picks' buttons, then Collect.
inline constexpr std::array<Button, kPickCount + 1> kGambleButtons = [] {
  std::array<Button, kPickCount + 1> buttons{};
  for (size_t i = 0; i < kGamblePicks.size(); ++i) buttons[i] = kGamblePicks[i].button;
  buttons.back() = Button::GamCollect;
  return buttons;
}();

constexpr std::optional<GamblePick> gamble_pick(gamble_options option) {
  for (const auto& pick : kGamblePicks) {
    if (pick.option == option) return pick;
  }
  return std::nullopt;
}

}  // namespace bv::game

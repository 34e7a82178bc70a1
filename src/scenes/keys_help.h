#pragma once
// The desktop keys, listed on a panel over the game (until the help scene exists): the Help
// button or its key shows it, a click on it or the key again hides it. It stays in the middle
// of the screen whichever glass is in view.
#include <array>
#include <string_view>

#include "engine/core/game_object.h"

namespace bv::game {

struct KeyHelpLine {
  std::string_view keys, action;
};

inline constexpr std::array<KeyHelpLine, 17> kKeyHelp{{
    {"Space / Enter", "Start, or collect the win"},
    {"A", "Auto start, or gamble the win"},
    {"B", "Bet"},
    {"L", "Lines"},
    {"P", "Payout"},
    {"S", "Spin the top-game wheel"},
    {"1 – 5", "Hold reel 1 – 5"},
    {"Up / Down", "Top glass / lower glass"},
    {"H", "These keys"},
    {"F11", "Full screen"},
    {"In the gamble:", ""},
    {"R / B", "Red / black"},
    {"J / K / A", "J or better / K or better / ace"},
    {"C", "Collect"},
    {"In a feature:", ""},
    {"T", "Take it"},
    {"L", "Leave it (knockouts)"},
}};

// Under `root`; call after the panel is built (it takes over the Help button's click).
void build_keys_help(GameObject& root);

}  // namespace bv::game

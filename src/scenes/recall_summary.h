#pragma once
// What a recalled game's record means in words and as the console prints it: the top game's
// segment and award, the feature played and its win, the gamble's card and any other step, read
// with the tables the game plays by. Shared by the recall view and the console's `recall N`.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "src/features/reel_window.h"
#include "src/record/game_history.h"

namespace bv::game {

// The leading symbols of class `symbol_class` in the game's window, scanned as the top game and
// the feature select scan the reels.
LeadingSymbols leading(const RecalledGame& game, int32_t symbol_class);

// One line per named step of the game, in the order they were drawn ("Top game: segment 6,
// 12 free games", "Feature: Knockouts", "Feature won 40", "Gamble card 7").
std::vector<std::string> step_lines(const RecalledGame& game);

// The stored entry, with the window by symbol name and the steps in words: one JSON object.
nlohmann::ordered_json recall_json(const RecalledGame& game);

// "2026-12-25 09:40:00 UTC".
std::string utc_text(int64_t seconds);

}  // namespace bv::game

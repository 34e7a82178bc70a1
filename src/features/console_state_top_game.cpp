/*
 * Publishes the top game's live wheel state to the console as JSON.
 */
#include "src/features/console_state_top_game.h"

#include <cmath>

#include "src/features/top_game.h"

namespace bv::game {

void register_top_game_console(Console& console) {
  console.add_state("topgame", [] {
    // Looked up on each call, so registering may come before a top game exists; until then the
    // field is null.
    const TopGame* top = TopGame::instance;
    if (!top) return nlohmann::json(nullptr);
    // Angle and speed are rounded to two decimals: 12.3456 gives 1235 / 100 = 12.35.
    return nlohmann::json{{"state", TopGame::state_name(top->state)},
                          {"angle", std::round(double(top->wheel.WheelIndex) * 100) / 100},
                          {"speed", std::round(double(top->wheel.speed) * 100) / 100},
                          {"segment", top->ChosenIdx},
                          {"stop", top->wheel.ChosenStop},
                          {"oak", top->oak}};
  });
}

}  // namespace bv::game

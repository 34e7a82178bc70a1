#pragma once
// The developer statistics of the base game: the lines written to the statistics file (only
// with BaseGame::InPrint, so nothing is formatted otherwise), the totals kept in the settings
// store after every game (or when the simulator writes its figures), and the summary written
// every 1000 games of fast auto-play.
#include <string_view>
#include <utility>

#include "src/core/developer_switches.h"
#include "src/core/gen.h"

namespace bv::game {

class BaseGame;

template <class... A>
void statistic(std::string_view fmt, A&&... args) {
  if (DeveloperSwitches::InPrint) Gen::dataout_send(fmt, std::forward<A>(args)...);
}

// The totals back to 0 and the statistics file opened.
void start_statistics(BaseGame& game);
// After each game: the totals with this game's win, the game's line, the stored totals (held
// until store_statistics while saves are deferred) and, every 1000 games of fast auto-play, the
// summary.
void record_game_end(BaseGame& game, int32_t win);
// The totals into the settings store.
void store_statistics(const BaseGame& game);

}  // namespace bv::game

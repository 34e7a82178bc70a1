#pragma once
// Every static of the game back to its start, so one process can run the game many times (the
// simulator after its run, the tests between cases).
namespace bv::game {

void reset_game_statics();

}  // namespace bv::game

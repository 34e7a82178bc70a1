#include "src/extras/gamble.h"

#include "src/basegame/base_game.h"
#include "src/cabinet/bank.h"

namespace bv::game {

void Gamble::Init() {
  Bank::ValueAdj(pregambled_win);
  Bank::BringToFront();
  BaseGame::GambleFinished = true;
}

}  // namespace bv::game

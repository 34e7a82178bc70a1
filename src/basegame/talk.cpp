// What the message bar says at each turn of a game: what just happened and what the player can
// do now, in the words of the panel's buttons. Nothing is said in fast auto-play, where nothing
// is drawn.
#include "src/basegame/base_game.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/comms_line.h"

namespace bv::game {

std::string BaseGame::WhatNext() const {
  const bool playable = free_games_left() || credit_covers_stake();
  if (InAutoPlay && playable) return "Auto play: AUTO START stops it";
  if (free_games_left()) return "Free game: press START";  // the meter shows how many
  if (credit_covers_stake()) {
    return HoldAvail != 0 ? "HOLD reels, then START" : "Press START to play";
  }
  if (Bank::ValueGet() > 0) return "Press PAYOUT to play the bank";
  return "No credit: press GET CREDIT";
}

void BaseGame::SayWhatNext() {
  if (InFastAuto) return;
  // The news goes with an invitation to play; auto-play and an empty credit say only the way on.
  const bool plain =
      LastNews.empty() || InAutoPlay || (!credit_covers_stake() && !free_games_left());
  CommsLine::Say(plain ? WhatNext() : LastNews + ". " + WhatNext());
}

}  // namespace bv::game

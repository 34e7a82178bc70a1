/*
 * Turns the state of the turn into two messages: a line of text on the comms line and, for a
 * credit too small for the stake, advice on the banner. SayWhatNext() builds its text from
 * WhatNext(), while ShowStakeAdvice() remembers between calls whether its advice is up.
 */
#include "src/cabinet/message_bar.h"

#include "src/cabinet/bank.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/message_banner.h"
#include "src/core/developer_switches.h"

namespace bv::game {

std::string MessageBar::WhatNext(const PlayTurn& turn) {
  // Auto-play that can neither use a free game nor cover the stake falls through to the bank and
  // credit hints.
  if (turn.auto_play && (turn.free_game || turn.stake_covered))
    return "Auto play: AUTO START stops it";
  if (turn.free_game) return "Free game: press START";  // the meter shows how many
  if (turn.stake_covered) {
    return turn.holds_offered ? "HOLD reels, then START" : "Press START to play";
  }
  if (Bank::ValueGet() > 0) return "Press PAYOUT to play the bank";
  return "No credit: press GET CREDIT";
}

void MessageBar::SayWhatNext(const PlayTurn& turn) const {
  if (DeveloperSwitches::InFastAuto) return;
  // The news goes with an invitation to play; auto-play and an empty credit say only the way on.
  const bool plain = LastNews.empty() || turn.auto_play || (!turn.stake_covered && !turn.free_game);
  // With LastNews "Banked 40" and the stake covered, the player reads "Banked 40. Press START to
  // play".
  CommsLine::Say(plain ? WhatNext(turn) : LastNews + ". " + WhatNext(turn));
}

void MessageBar::ShowStakeAdvice(const PlayTurn& turn) {
  std::string advice;
  if (Credit::ValueGet() > 0 && !turn.stake_covered && !turn.free_game) {
    if (Lines::Reel6Active && Lines::LineChangeAllowed()) {
      advice = kAdviceLines;
    } else if (Bank::ValueGet() > 0) {
      advice = kAdvicePayout;
    } else {
      advice = kAdviceGetCredit;
    }
  }
  if (advice.empty()) {
    // Without the flag, a turn with nothing to advise would close a banner opened for something
    // else.
    if (StakeAdviceShown) MessageBanner::CloseScroll();
    StakeAdviceShown = false;
    return;
  }
  // Repeated calls with the same advice leave the scroll alone instead of opening it again.
  if (!StakeAdviceShown || MessageBanner::Text() != advice) MessageBanner::OpenScroll(advice);
  StakeAdviceShown = true;
}

}  // namespace bv::game

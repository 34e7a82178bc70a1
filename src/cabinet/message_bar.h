#pragma once
// MessageBar: what the game tells the player at each turn. The message bar (the comms line) says
// what the last game came to ("Banked 40", empty while a game runs) before the way on, in the
// words of the panel's buttons; a credit the stake cannot use puts on the banner what lets the
// player play on. Nothing is said in fast auto-play, where nothing is drawn.
#include <string>

namespace bv::game {

// What the panel allows at this turn, as the game sees it.
struct PlayTurn {
  bool free_game = false;      // free games remain
  bool stake_covered = false;  // the credit covers the stake
  bool auto_play = false;
  bool holds_offered = false;
};

class MessageBar {
 public:
  static constexpr const char* kNoWinNews = "No win";
  static constexpr const char* kGambleLostNews = "Gamble lost";
  static constexpr const char* kAdviceLines = "Press LINES to play 20 lines";
  static constexpr const char* kAdvicePayout = "Press PAYOUT to play the bank";
  static constexpr const char* kAdviceGetCredit = "Too little to play: GET CREDIT";

  std::string LastNews;  // what the last game came to, said with the way on
  bool StakeAdviceShown = false;

  // The way on, from the meters and the panel's state.
  static std::string WhatNext(const PlayTurn& turn);
  void SayWhatNext(const PlayTurn& turn) const;
  // A credit the stake cannot use: the banner says what lets the player play on.
  void ShowStakeAdvice(const PlayTurn& turn);
};

}  // namespace bv::game

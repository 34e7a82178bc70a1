#pragma once
// GameRecovery: the interrupted game. The outcome of a spin (every reel's stop, the choice it is
// played with, the GC multiplier it starts from and what it pays) is stored as the game in
// progress in the same save that takes the stake, before a reel moves. Each later step of the
// cycle moves the record on in the save of the money it goes with. A launch that finds a game in
// progress (a quit, a crash or a power cut) puts the outcome back on the reels and completes the
// game from where it stood: the win counted again from nothing, never drawn again, never paid
// twice.
#include "engine/core/routine.h"
#include "src/record/game_in_progress.h"

namespace bv::game {

class MeterChange;

class GameRecovery {
 public:
  // The record of the spin about to be charged: its outcome, choice and meters; the caller adds
  // the stake.
  static GameRecord SpinRecord();
  static void ReelWinsPaid();
  static void GambleOffered();
  // The pending win (or the gamble's stake) into the bank; the record then waits for TMNATE.
  static void BankPendingWin(MeterChange& change);
  static void EndGame();
  // A quit during the gamble offer or the gamble collects the win, as Start would.
  static void SettleOnQuit();
  // The stored game back on the reels and the flow where it stood.
  static Routine ResumeGame();
};

}  // namespace bv::game

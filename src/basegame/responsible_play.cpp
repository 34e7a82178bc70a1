// Responsible play: the limits that stop auto-play (a number of games, a loss over the session,
// a single win above a value) and the reality check that interrupts play every so many minutes
// with the session's time and net position. Limits are checked before each auto game takes its
// stake and after each game that won; a stop says why on the banner until the next game starts.
#include "src/basegame/base_game.h"
#include "src/cabinet/alert.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/message_banner.h"
#include "src/cabinet/total_bet.h"
#include "src/core/d.h"
#include "src/record/play_limits.h"
#include "src/record/session.h"

namespace bv::game {

bool BaseGame::AutoGameMayStart() {
  const int32_t stake = free_games_left() ? 0 : TotalBet::ValueGet();
  if (const char* why = PlayLimits::StopBeforeGame(AutoGames, Session::Net(), stake)) {
    StopAutoPlay(why);
    return false;
  }
  ++AutoGames;
  return true;
}

void BaseGame::CheckAutoWinLimit(int32_t win) {
  if (!InAutoPlay) return;
  if (const char* why = PlayLimits::StopAfterWin(win)) StopAutoPlay(why);
}

void BaseGame::StopAutoPlay(const char* why) {
  D::log("BaseGame: {0} (after {1} games, session net {2})", why, AutoGames, Session::NetText());
  InAutoPlay = false;
  Buttons::Flash(Button::AutoStart, FlashState::FLASH);
  AutoPlayStopped = why;
  MessageBanner::OpenScroll(why);
  SayWhatNext();  // the bar no longer says that auto-play runs
}

void BaseGame::ClearAutoPlayStopped() {
  if (AutoPlayStopped.empty()) return;
  if (MessageBanner::Text() == AutoPlayStopped) MessageBanner::CloseScroll();
  AutoPlayStopped.clear();
}

bool BaseGame::RealityCheckRaised() {
  if (!Session::RealityCheckDue()) return false;
  start_routine(RealityCheck());
  return true;
}

Routine BaseGame::RealityCheck() {
  FlowHold hold("reality_check");
  // Another box (the pots' offline notice) is answered first.
  co_await until([] { return !Alert::showing(); });
  Session::RestartRealityCheck();
  if (!Alert::Instance()) co_return;
  Alert::AlertUser(kRealityCheckTitle, Session::RealityCheckText(), kRealityCheckStop,
                   kRealityCheckGoOn);
  co_await until([] { return Alert::Pressed != 0; });
  // Stop leaves the player at the machine with every meter in view: the bank to pay out, the
  // credit kept, nothing moved. Only auto-play has anything to stop.
  if (Alert::Pressed == 1 && InAutoPlay) StopAutoPlay(kStoppedByRealityCheck);
}

}  // namespace bv::game

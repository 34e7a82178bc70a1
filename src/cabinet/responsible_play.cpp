#include "src/cabinet/responsible_play.h"

#include "src/cabinet/alert.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/message_banner.h"
#include "src/core/cycle_flags.h"
#include "src/core/d.h"
#include "src/record/play_limits.h"
#include "src/record/session.h"

namespace bv::game {

void ResponsiblePlay::AutoPlayOn() {
  AutoGames = 0;
  ClearAutoPlayStopped();
}

bool ResponsiblePlay::AutoGameMayStart(bool& auto_play, int32_t stake) {
  if (const char* why = PlayLimits::StopBeforeGame(AutoGames, Session::Net(), stake)) {
    StopAutoPlay(auto_play, why);
    return false;
  }
  ++AutoGames;
  return true;
}

void ResponsiblePlay::CheckAutoWinLimit(bool& auto_play, int32_t win) {
  if (!auto_play) return;
  if (const char* why = PlayLimits::StopAfterWin(win)) StopAutoPlay(auto_play, why);
}

void ResponsiblePlay::StopAutoPlay(bool& auto_play, const char* why) {
  D::log("BaseGame: {0} (after {1} games, session net {2})", why, AutoGames, Session::NetText());
  auto_play = false;
  Buttons::Flash(Button::AutoStart, FlashState::FLASH);
  AutoPlayStopped = why;
  MessageBanner::OpenScroll(why);
  if (on_stop) on_stop();  // the bar no longer says that auto-play runs
}

void ResponsiblePlay::ClearAutoPlayStopped() {
  if (AutoPlayStopped.empty()) return;
  if (MessageBanner::Text() == AutoPlayStopped) MessageBanner::CloseScroll();
  AutoPlayStopped.clear();
}

bool ResponsiblePlay::RealityCheckDue() {
  return Session::RealityCheckDue();
}

Routine ResponsiblePlay::RealityCheck(bool* auto_play) {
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
  if (Alert::Pressed == 1 && *auto_play) StopAutoPlay(*auto_play, kStoppedByRealityCheck);
}

}  // namespace bv::game

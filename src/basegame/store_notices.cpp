// The secured store's news on the banner. A start that restored the saved game from a backup or
// the meters from their plain copies says so for a few seconds. A save that wrote nothing would
// let a restart undo whatever the game did since, so while saves fail no stake is taken, Start is
// dark and the banner says why (an alert too when it starts); the save is tried again every
// second (or at once on the alert's Try Again) and play goes on once it works.
#include "engine/core/clock.h"
#include "src/basegame/base_game.h"
#include "src/cabinet/alert.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/message_banner.h"
#include "src/core/d.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {

using persist::SecuredPlayerPrefs;

Routine BaseGame::ShowRestoreNotes() {
  co_await next_frame();  // the banner has started by then
  std::string text;
  for (const std::string& note : SecuredPlayerPrefs::TakeRestoreNotes()) {
    text += (text.empty() ? "" : " - ") + note;
  }
  if (text.empty()) co_return;
  MessageBanner::OpenScroll(text);
  co_await seconds(kRestoreNoteSeconds);
  if (MessageBanner::Text() == text) MessageBanner::CloseScroll();
}

Routine BaseGame::SaveFailedAlert() {
  Alert::AlertUser(kSaveFailedTitle, kSaveFailedAlert, "Try Again", "OK");
  co_await until([] { return Alert::Pressed != 0; });
  if (Alert::Pressed == 1) NextSaveTry = 0;  // the machine's next wait tries at once
}

bool BaseGame::SavingWorks() {
  if (SecuredPlayerPrefs::SaveFailing() && Time::reached(NextSaveTry)) {
    NextSaveTry = Time::time() + kSaveRetrySeconds;
    SecuredPlayerPrefs::Save();
  }
  const bool works = !SecuredPlayerPrefs::SaveFailing();
  if (works == !SaveStopped) return works;
  SaveStopped = !works;
  if (SaveStopped) {
    D::error("BaseGame: the game cannot be saved; no stake is taken until it can");
    Buttons::Flash(Button::Start, FlashState::OFF);
    MessageBanner::OpenScroll(kSaveFailedText);
    start_routine(SaveFailedAlert());
  } else {
    D::warn("BaseGame: saving works again; play goes on");
    LightAllowedButtons();
    MessageBanner::CloseScroll();
  }
  return works;
}

}  // namespace bv::game

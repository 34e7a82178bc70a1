/*
 * Tells the player about restored data and stops play while the store cannot save. `SavingWorks`
 * is meant to be polled: it retries a failing save when one is due and acts only when the outcome
 * changes, with `SaveStopped` remembering the last one. The alert routine shares `NextSaveTry`
 * with it, to bring the next retry forward.
 */
#include "src/cabinet/store_notices.h"

#include <string>

#include "engine/core/clock.h"
#include "src/cabinet/alert.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/message_banner.h"
#include "src/core/d.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {

using persist::SecuredPlayerPrefs;

Routine StoreNotices::ShowRestoreNotes() {
  co_await next_frame();  // the banner has started by then
  std::string text;
  for (const std::string& note : SecuredPlayerPrefs::TakeRestoreNotes()) {
    text += (text.empty() ? "" : " - ") + note;
  }
  if (text.empty()) co_return;
  MessageBanner::OpenScroll(text);
  co_await seconds(kRestoreNoteSeconds);
  // Another message may have replaced the notes during the wait; closing only on equal text leaves
  // that one up.
  if (MessageBanner::Text() == text) MessageBanner::CloseScroll();
}

Routine StoreNotices::SaveFailedAlert() {
  Alert::AlertUser(kSaveFailedTitle, kSaveFailedAlert, "Try Again", "OK");
  co_await until([] { return Alert::Pressed != 0; });
  if (Alert::Pressed == 1) NextSaveTry = 0;  // the machine's next wait tries at once
}

StoreNotices::Saving StoreNotices::SavingWorks(Component& owner) {
  if (SecuredPlayerPrefs::SaveFailing() && Time::reached(NextSaveTry)) {
    // Set before saving, so a try that fails again still waits out the interval.
    NextSaveTry = Time::time() + kSaveRetrySeconds;
    SecuredPlayerPrefs::Save();
  }
  const bool works = !SecuredPlayerPrefs::SaveFailing();
  // No change since the last call: answer without repeating the banner, log or alert.
  if (works == !SaveStopped) return works ? Saving::Works : Saving::Stopped;
  SaveStopped = !works;
  if (SaveStopped) {
    D::error("BaseGame: the game cannot be saved; no stake is taken until it can");
    Buttons::Flash(Button::Start, FlashState::OFF);
    MessageBanner::OpenScroll(kSaveFailedText);
    owner.start_routine(SaveFailedAlert());
    return Saving::Stopped;
  }
  D::warn("BaseGame: saving works again; play goes on");
  MessageBanner::CloseScroll();
  return Saving::WorksAgain;
}

}  // namespace bv::game

/*
 * Requests the quit at once when nothing is under way or there is no Alert to ask with, and
 * otherwise leaves it to a routine that waits for the box's answer.
 */
#include "src/cabinet/quit_question.h"

#include "engine/core/routine.h"
#include "engine/platform/platform.h"
#include "src/cabinet/alert.h"
#include "src/cabinet/win.h"
#include "src/record/game_in_progress.h"

namespace bv::game {
namespace {

bool under_way() {
  return GameInProgress::InProgress() || Win::ValueGet() > 0;
}

Routine quit_when_answered() {
  while (Alert::Pressed == 0) co_await next_frame();
  if (Alert::Pressed == 1) Platform::get().request_quit();
}

}  // namespace

void QuitQuestion::Ask() {
  if (!under_way() || !Alert::Instance()) {
    Platform::get().request_quit();
    return;
  }
  // A box already on screen keeps its question.
  if (Alert::showing()) return;
  Alert::AlertUser(kTitle, kText, kQuit, kPlayOn);
  Alert::Instance()->start_routine(quit_when_answered());
}

}  // namespace bv::game

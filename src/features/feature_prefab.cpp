/*
 * Frames a bonus feature from its first message to the hand-back. InitFeature() disables the slide
 * and starts the derived class's PlayFeature(), which waits in WaitForPlay(), pays through
 * PayWin() and finishes with EndFeature(). That last call is what enables the slide again and
 * clears FeatureSelect::Playing, so each path through a feature has to reach it.
 */
#include "src/features/feature_prefab.h"

#include <string>

#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/message_banner.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/win.h"
#include "src/core/developer_switches.h"
#include "src/features/feature_select.h"
#include "src/record/game_in_progress.h"
#include "src/rules/base_data.h"

namespace bv::game {
namespace {

const MethodTable<FeaturePreFab> kMethods{
    {"InitFeature", &FeaturePreFab::InitFeature},
    {"Play", &FeaturePreFab::Play},
};

}  // namespace

void FeaturePreFab::InitFeature(int numfeatsyms) {
  oak = numfeatsyms >= 3 && numfeatsyms <= 5 ? numfeatsyms : 3;
  SlideGlass::DisableSlide = true;
  Win::BringToFront();
  // Cleared before the routine starts, or a Play left from an earlier run would let WaitForPlay()
  // through at once. prepare() comes after oak is set and can rely on it.
  Playing = false;
  prepare();
  start_routine(PlayFeature());
}

bool FeaturePreFab::receive(std::string_view name, const MessageArg& arg) {
  return kMethods.call(*this, name, arg);
}

bool FeaturePreFab::answers(std::string_view name) const {
  return kMethods.has(name);
}

Routine FeaturePreFab::pause(double s) {
  // In fast auto-play no wait is reached at all, so a loop must not count on pause() to let a
  // frame pass.
  if (DeveloperSwitches::InFastAuto) co_return;
  co_await seconds(s);
}

bool FeaturePreFab::take_press(Button button) {
  bool& flag = Buttons::Inputs[static_cast<size_t>(button_index(button))];
  const bool pressed = flag;
  flag = false;
  return pressed;
}

void FeaturePreFab::clear_press(Button button) {
  Buttons::Inputs[static_cast<size_t>(button_index(button))] = false;
}

Routine FeaturePreFab::WaitForPlay() {
  while (!Playing) co_await next_frame();
}

Routine FeaturePreFab::PayWin(int32_t total) {
  phase = "paying";
  // From here on total includes the bet: 20 at a bet of 5 is recorded, announced and transferred
  // as 100.
  total *= Bet::ValueGet();
  {
    // The game's record takes the win first: a game stopped from here on resumes with it pending
    // and the feature paid, never played again.
    MeterChange change;
    // The paid mark and the win belong to one change, which closes before the transfer's wait. The
    // win is added to what the game already holds: 40 + 100 gives 140.
    GameInProgress::AddStep(change, FeatureSelect::kPaidStep, {total});
    GameInProgress::SetWin(change, GameInProgress::Get().win + total);
  }
  MessageBanner::OpenScroll("Won " + std::to_string(total));
  CommsLine::Say("Feature won " + std::to_string(total));
  co_await Win::TranferToWin(total);
  MessageBanner::CloseScroll();
}

void FeaturePreFab::EndFeature() {
  phase = "ended";
  SlideGlass::DisableSlide = false;
  FeatureSelect::Playing = false;
  Sounds::StopMUS();
  Buttons::ShowDash(DashBoard::BaseGame);
}

}  // namespace bv::game

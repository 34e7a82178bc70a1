/*
 * Lets Start shorten the showing of a win and runs the big-win celebration. Waits poll
 * StartCutsShort, which latches a press in CutShort, so every later wait of the same presentation
 * ends at once. BigWinToCelebrate picks the size that CelebrateBigWin then shows.
 */
#include "src/cabinet/win_presentation.h"

#include "engine/core/clock.h"
#include "src/assets/art_names.h"
#include "src/cabinet/big_win.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/comms_line.h"
#include "src/core/cs_format.h"
#include "src/core/cycle_flags.h"
#include "src/core/developer_switches.h"

namespace bv::game {

bool WinPresentation::StartCutsShort() {
  if (!CutShort && !DeveloperSwitches::InFastAuto &&
      Buttons::Inputs[static_cast<size_t>(Button::Start)]) {
    // Clearing the input keeps this press from being read again as another command.
    Buttons::Inputs[static_cast<size_t>(Button::Start)] = false;
    CutShort = true;
  }
  return CutShort;
}

Routine WinPresentation::WaitUnlessCutShort(double wait) {
  const double end = Time::time() + wait;
  co_await until([this, end] { return StartCutsShort() || Time::reached(end); });
}

std::optional<int> WinPresentation::BigWinToCelebrate(int32_t win, int32_t stake) {
  if (BigWinCelebrated) return std::nullopt;
  // Set before the checks, so a win too small to celebrate also uses up this game's one look.
  BigWinCelebrated = true;
  const auto size = BigWin::SizeOf(win, stake);
  if (!size || DeveloperSwitches::InFastAuto || !BigWin::instance) return std::nullopt;
  return size;
}

Routine WinPresentation::CelebrateBigWin(int size, int32_t win) {
  FlowHold hold("big_win");
  CutShort = false;  // a press that cut the lines short leaves the celebration to be seen
  Buttons::Flash(Button::Start, FlashState::LIT);
  CommsLine::Say(format("{0}! {1}", art::kBigWinTitles[size_t(size)], win));
  co_await WaitUnlessCutShort(BigWin::Show(size, win));
  BigWin::Hide();
  Buttons::Flash(Button::Start, FlashState::OFF);
}

}  // namespace bv::game

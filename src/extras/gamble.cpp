// The gamble's course: the board slides in, turns of pick and light run until the player
// collects or loses, the board slides out and the base game is told.
#include "src/extras/gamble.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/random/random.h"
#include "engine/settings/settings_store.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/options.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/win.h"
#include "src/core/cs_format.h"
#include "src/core/cycle_flags.h"
#include "src/core/developer_switches.h"
#include "src/record/game_in_progress.h"

namespace bv::game {
namespace {

// The picks stored so far with this one added.
std::vector<int32_t> picks_with(gamble_options option, int32_t card) {
  // No step is stored before the first pick, hence the empty list. Red on card 4, then J or better
  // on card 9, gives 1, 4, 4, 9.
  auto picks = GameInProgress::Step(Gamble::kPicksStep).value_or(std::vector<int32_t>{});
  picks.insert(picks.end(), {option, card});
  return picks;
}

constexpr double kBoardInSeconds = 1;
constexpr double kBoardOutSeconds = 0.6;
constexpr float kIdleStep = 0.2f;
constexpr double kPollSeconds = 0.01;
constexpr float kFirstRunStep = 0.05f;
constexpr float kRunStepSlowing = 0.01f;
constexpr double kSettleSeconds = 0.2;
constexpr double kResultSeconds = 1.5;
constexpr float kBlink = 0.1f;
constexpr double kBlinkSeconds = 0.9;
constexpr double kCollectStepSeconds = 0.12;
// Quick play: the light goes straight to the card at an even pace and the result is shown
// briefly, about a second in all.
constexpr float kQuickRunStep = 0.03f;
// Scales the waits after the light stops: a win takes 0.05 + 0.375 + 0.225 = 0.65 seconds instead
// of 2.6.
constexpr double kQuickShare = 0.25;
constexpr int32_t kGloryFrom = 1000;

// A run of wins on red may go past what a meter holds; it stops there instead of wrapping.
int32_t multiplied(int32_t value, int32_t multiplier) {
  // The product is formed in 64 bits, since it could overflow 32 before the limit is applied.
  return static_cast<int32_t>(
      std::min<int64_t>(int64_t{value} * multiplier, GameMeters::kMoneyLimit));
}

}  // namespace

void Gamble::Init() {
  cardcurpos = 0;
  cardcurdir = 1;
  cardanimtim = Time::time();
  option = GAMBLE_NOTPRESSED;
  pending_final = kNoPick;
  Collected = 0;
  find_cards();
  for (int32_t pos = 0; pos < NUMGAMBLECARDS; ++pos) show_card(pos, false);
  if (auto* light = CardLight.get()) light->set_active(false);
  gamble_history = StoredHistory();
  drawhistory();
  // The stake starts as the entry win, so SetPreGambleWin has to run before Init.
  Winval = pregambled_win;
  show_winval();
  for (auto& panel : WinPanels) {
    if (auto* p = panel.get()) p->set_active(false);
  }
  flashing = flashingwinval = false;
  SlideGlass::DisableSlide = true;
  Sounds::PlaySFX(SFX_SlideOn);
  WinPanel = WinPanels[0];
  start_routine(PlayGamble());
}

// Runs the whole gamble, with `option` steering the loop: Pick sets it to GAMBLE_NOTPRESSED for
// another turn or GAMBLE_ENDED after a loss, and Collect sets GAMBLE_ENDED.
Routine Gamble::PlayGamble() {
  if (auto* tween = BoardTweenPosition.get()) tween->play_forward();
  co_await seconds(kBoardInSeconds);
  Bank::BringToFront();
  option = GAMBLE_NOTPRESSED;
  while (option != GAMBLE_ENDED) {
    // An entry win of 60000 doubles to 120000, above kWinLimit, so this returns GAMBLE_COLLECT and
    // the polling is skipped; 50000 just reaches the limit and still plays.
    option = gamblewait(true);
    if (option == GAMBLE_NOTPRESSED) CommsLine::Say(format("Gamble {0}: pick or COLLECT", Winval));
    while (option == GAMBLE_NOTPRESSED) {
      option = gamblewait(false);
      if (option != GAMBLE_NOTPRESSED) break;
      AnimateCard(kIdleStep, false);
      co_await seconds(kPollSeconds);
    }
    if (option == GAMBLE_COLLECT) {
      co_await Collect();
    } else {
      co_await Pick();
    }
  }
  SlideGlass::DisableSlide = false;
  Buttons::ButtonsOff();  // the base game relights its own lamps; the picks' stay dark
  if (auto* tween = BoardTweenPosition.get()) tween->play_reverse();
  co_await seconds(kBoardOutSeconds);
  CycleFlags::GambleFinished = true;
}

Routine Gamble::Collect() {
  // Noted before the count, which brings Winval down to 0.
  Collected = Winval;
  CommsLine::Say(format("Banking {0}", Winval));
  Sounds::StopMUS();
  Buttons::ButtonsOff();
  Sounds::PlaySFX(SFX_Till);
  Win::Flash(kBlink, true);
  co_await seconds(kBlinkSeconds);
  Win::Flash(0, false);
  if (Win::ValueGet() >= kGloryFrom) SettingsStore::get().set_int("Glory", Win::ValueGet());
  // A stake of 250 goes over as two steps of 100, four of 10 and ten of 1. In the fast test mode
  // the loop never waits, so the count finishes within one frame.
  while (!TransferWinval2Bank()) {
    if (!DeveloperSwitches::InFastAuto) co_await seconds(kCollectStepSeconds);
  }
  option = GAMBLE_ENDED;
}

Routine Gamble::Pick() {
  // Set before the save below, because settled_amount works out the result from it.
  pending_final = Random::range(0, NUMGAMBLECARDS);
  {
    // The card and what it leaves at stake are stored before the light runs.
    MeterChange change;
    GameInProgress::AddStep(change, kPicksStep, picks_with(option, pending_final));
    // With 50 at stake on red, card 6 stores 100 and card 7 stores 0, while Winval still shows 50.
    // The block closes the change before the first wait.
    GameInProgress::SetGambleStake(change, settled_amount());
  }
  if (const auto pick = gamble_pick(option)) {
    LightPick(pick->panel);
    CommsLine::Say(format("{0} on {1}: good luck!", Winval, pick->name));
  }
  const bool quick = Options::QuickPlay();
  const double share = quick ? kQuickShare : 1;
  float speed = quick ? kQuickRunStep : kFirstRunStep;
  int32_t left = light_steps(cardcurpos, pending_final);
  // Drops the whole rounds: 27 steps become 3. If the drawn card is the one already lit, 24
  // becomes 0 and the light stays put.
  if (quick) left %= NUMGAMBLECARDS;
  while (left > 0) {
    // Frames where no step is due leave `left` alone. Each step taken lengthens the next interval,
    // from 0.05 to 0.06 seconds and so on, so the light slows down.
    if (AnimateCard(speed, true)) {
      if (!quick) speed += kRunStepSlowing;
      --left;
    }
    if (left > 0) co_await next_frame();
  }
  // Judged by cardcurpos, so the light must have finished its run before this call.
  const int32_t multiplier = gamble_dec(option);
  Sounds::StopMUS();
  co_await seconds(kSettleSeconds * share);
  if (multiplier > 0) {
    Sounds::PlaySFX(SFX_GambleWin);
    co_await seconds(kResultSeconds * share);
    // Switching off hides the current WinPanel and ignores the index; the blinker restarts at the
    // pace the stake label uses below.
    FlashWin(0, kBlink, false);
    Winval = multiplied(Winval, multiplier);
    // Cleared along with the new Winval, with no wait between: while the pick is pending,
    // settled_amount would multiply the stake a second time.
    pending_final = kNoPick;
    show_winval();
    CommsLine::Say(format("Right! {0} at stake", Winval));
    Sounds::PlaySFX(SFX_Till);
    flashingwinval = true;
    co_await seconds(kBlinkSeconds * share);
    flashingwinval = false;
    // The blinking may stop while the label is hidden.
    if (auto* label = WinvalLabel.get()) label->visible = true;
    addto_gamble_history(cardcurpos);
    option = GAMBLE_NOTPRESSED;
  } else {
    Sounds::PlaySFX(SFX_GambleLose);
    CommsLine::Say("Bust! The gamble is lost");
    FlashWin(0, kBlink, false);
    // The stored stake has been 0 since the card was drawn, so nothing is saved here.
    Winval = 0;
    pending_final = kNoPick;
    show_winval();
    co_await seconds(kResultSeconds * share);
    option = GAMBLE_ENDED;
    addto_gamble_history(cardcurpos);
  }
}

// One blinker times both the panel and the stake label; the two flags decide which of them
// toggles.
void Gamble::update() {
  if (!blinker.step()) return;
  if (auto* panel = WinPanel.get(); flashing && panel) panel->set_active(!panel->active_self());
  if (auto* label = WinvalLabel.get(); flashingwinval && label) label->visible = !label->visible;
}

// The stake as it will stand once the running pick is settled, or Winval itself between picks.
int32_t Gamble::settled_amount() const {
  if (pending_final == kNoPick) return Winval;
  const auto pick = gamble_pick(option);
  return pick && pick->wins(pending_final) ? multiplied(Winval, pick->pays) : 0;
}

void Gamble::show_winval() {
  if (auto* label = WinvalLabel.get()) label->text = std::to_string(Winval);
}

}  // namespace bv::game

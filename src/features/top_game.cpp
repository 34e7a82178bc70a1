/*
 * Runs the wheel feature from its trigger to its payment. GotFeature starts the PlayTopGame
 * coroutine, which moves the glass, waits for Spin and then polls `state`, while update() turns
 * the wheel frame by frame and starts the award when it stops. The result is fixed and stored
 * before the wheel spins, so everything after DecideWin only shows and pays it. IN_END comes from
 * WheelTrill after free games, or from update() after a pot, and lets the coroutine send the glass
 * back and return to idle.
 */
#include "src/features/top_game.h"

#include <algorithm>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/widgets/sprite.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/meter.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/sounds.h"
#include "src/core/cycle_flags.h"
#include "src/core/developer_switches.h"
#include "src/core/gen.h"
#include "src/extras/free_games.h"
#include "src/pots/pots.h"
#include "src/record/game_in_progress.h"
#include "src/rules/base_data.h"

namespace bv::game {
namespace {

constexpr double kGlassPoll = 0.1, kSpinPoll = 0.01;
constexpr float kIdleSpeed = 10, kWaitSpeed = 100;
// The segment lights follow the pointer once the wheel is this slow.
constexpr float kLightsSpeed = 40;

// Returned by reference so that the waiting routine can use up a press by writing false.
bool& spin_flag() {
  return Buttons::Inputs[button_index(Button::Spin)];
}

// The top game is paid: the game in progress goes on to the feature check (in `change`).
void record_paid(MeterChange& change) {
  if (GameInProgress::InProgress()) GameInProgress::SetPhase(change, FlowState::DOFEATURE2);
}

}  // namespace

bool TopGame::GotFeature(const ReelWindow& window) {
  if (!instance) return true;
  const LeadingSymbols scan = scan_leading(window, BaseData::SYM_TOPGAME);
  instance->TopGameFound = scan.found;
  instance->oak = scan.count;
  if (scan.count < 3) return true;
  // Three, four and five symbols count in slots 0, 1 and 2; WheelTrill uses the same slots through
  // oak - 3.
  ++auto_TopGameH[size_t(scan.count - 3)];
  instance->start_routine(instance->PlayTopGame(window));
  return false;
}

Routine TopGame::PlayTopGame(ReelWindow window) {
  // A local of the coroutine, so it lives across every wait below until the routine ends.
  FlowHold hold("top_game");
  Gen::dataout_send(" FREE");
  BulbsAllOff();
  wheel.lights_all_off();
  // A top game resumed after its draw keeps it: the server is not asked again.
  if (const auto draw = GameInProgress::Step(kDrawStep); draw && draw->size() == 4) {
    Pots::RestoreGrant((*draw)[2]);
  } else {
    // Asked before the glass moves; the result is read by DecideWin, once the spin begins.
    Pots::AskPotWin();
  }
  if (!DeveloperSwitches::InFastAuto) {
    highlight_found(window, TopGameFound);
    Sounds::PlaySFX(SFX_TopGameSymbols);
    show_face();
    co_await seconds(1);
    SlideGlass::SlideToTop();
    while (!SlideGlass::AtDestination) co_await seconds(kGlassPoll);
    SlideGlass::DisableSlide = true;
  }
  TopGame_InitWaitStart();
  if (DeveloperSwitches::InFastAuto || spin_flag()) {
    // The press is used up here, or it would still be set for the next reader of the button.
    spin_flag() = false;
    spin_button_off();
  } else {
    while (!spin_flag()) co_await seconds(kSpinPoll);
    spin_flag() = false;
    spin_button_off();
  }
  // Sets IN_RUN; from here update() and the award routines move the state on, and this routine
  // only watches for IN_END.
  TopGame_SpinTo();
  while (state != IN_END) co_await seconds(kSpinPoll);
  SlideGlass::DisableSlide = false;
  if (!DeveloperSwitches::InFastAuto) {
    SlideGlass::SlideToBot();
    while (!SlideGlass::AtDestination) co_await seconds(kGlassPoll);
  }
  // update() does nothing in IN_END, so the wheel stands still while the glass slides down and
  // turns again only from here.
  speed = kIdleSpeed;
  state = IN_IDLE;
  ++auto_TopGames;
}

void TopGame::TopGame_InitWaitStart() {
  Sounds::PlayMUS(SFX_WheelWait);
  speed = kWaitSpeed;
  BulbMask = 0x55555555;
  BulbSpeed = 0.1f;
  lastseg = 0;
  Buttons::Flash(Button::Spin, FlashState::FLASH);
  state = IN_WAITSTART;
}

void TopGame::TopGame_SpinTo() {
  Sounds::PlayMUS(SFX_WheelSpin);
  // Must come before IN_RUN, because update() then starts slowing the wheel towards the stop
  // chosen here.
  DecideWin();
  BulbMask = 0x77777777;
  BulbSpeed = 0.05f;
  // Stays true after a pot win; left so, it would make update() end the next top game before its
  // free games are awarded.
  PayPotAnimDone = false;
  wheel.lights_all_off();
  state = IN_RUN;
}

void TopGame::DecideWin() {
  if (const auto draw = GameInProgress::Step(kDrawStep); draw && draw->size() == 4) {
    // Clamped because chosen() uses it as an index into the face.
    ChosenIdx = std::clamp((*draw)[0], 0, NUM_TOPGAME_PRIZES - 1);
    wheel.spin_to((*draw)[1]);
    PotValue = (*draw)[3];
    return;
  }
  const int32_t pot = Pots::GetPotWon();
  // A granted pot dictates its own segment; only without one (-1) is the segment drawn from the
  // table for this number of symbols.
  ChosenIdx = pot >= 0 ? PotIndexes[size_t(pot)] : Control::tabledec(segment_table(oak));
  const Whatswhere_Struct& seg = chosen();
  wheel.spin_to(choose_stop_angle(seg.FFrame, seg.TFrame));
  // Taken now, so the amount paid after the spin equals the stored one even if the display moves
  // on meanwhile.
  PotValue = pot >= 0 ? Pots::AllPots[size_t(pot)].CurrentDisplayValue : 0;
  // Stored before the wheel turns: a game resumed after a crash stops where this one will.
  if (!GameInProgress::InProgress()) return;
  MeterChange change;
  // The order is a contract: this method and PlayTopGame read the four numbers back by index and
  // ignore a step of another length.
  GameInProgress::AddStep(change, kDrawStep, {ChosenIdx, ChosenStop, pot, PotValue});
}

void TopGame::WheelRotateAndFlash() {
  // The turn and the bulbs only show; in fast auto-play the draw alone decides the stop.
  if (DeveloperSwitches::InFastAuto) return;
  wheel.rotate_and_chase(Time::delta_time());
}

bool TopGame::WheelChangeSpeed() {
  if (wheel.change_speed(Time::delta_time())) return true;
  if (DeveloperSwitches::InFastAuto) return true;
  const int32_t j = wheel.light_under_pointer();
  if (speed <= kLightsSpeed) {
    if (lastseg != j) wheel.set_light(lastseg, false);
    wheel.set_light(j, true);
  }
  // Tracked even while the wheel is too fast for the lights, so the first light switched off is
  // the segment just left.
  lastseg = j;
  return false;
}

Routine TopGame::WheelTrill() {
  const int32_t value = chosen().What;
  // The pot flag shares the field with the number of free games, so it must be tested before the
  // value is used as a count.
  if (value & TG_PROGRESSIVE) {
    PayPotAnimDone = false;
    start_routine(PayPotAnim(Pots::GetPotWon()));
    while (!PayPotAnimDone) co_await seconds(kGlassPoll);
    co_return;
  }
  const size_t i = size_t(oak - 3);
  auto_TopGameW[i] += value;
  // Whole-number average: wins of 20 and 30 over 4 triggers give 50 / 4 = 12. The divisor is kept
  // at 1 or more in case the trigger count is zero.
  auto_TopGameA[i] = auto_TopGameW[i] / std::max(auto_TopGameH[i], 1);
  auto_TopGameFreeGames += value;
  Routine count_up;
  {
    MeterChange change;  // the games and the top game's end: one save
    count_up = FreeGames::Award(change, value, SFX_Chink, SFX_Trill);
    record_paid(change);
  }
  co_await std::move(count_up);
  if (DeveloperSwitches::InFastAuto) co_await next_frame();
  state = IN_END;
  FreeGames::Flash(0, false);
}

Routine TopGame::PayPotAnim(int32_t pot) {
  Sounds::PlayMUS(SFX_PayPotTune, 1, false);
  Pots::FlashWiningPot();
  const Vec3 at = Wheel ? Wheel->transform.local_position : Vec3{};
  if (auto* shower = World::instantiate("PotWin" + std::to_string(pot), at))
    World::destroy(shower, kPotWinSeconds);
  co_await seconds(kPotWinSeconds);
  SlideGlass::SlideToBot();
  co_await seconds(2);
  Sounds::PlaySFX(SFX_Till);
  Bank::BringToFront();
  Pots::GetPotWonValue();  // the display settles on the server's value
  if (Bank::instance) {
    // The pot, the ledger's banked total and the top game's end: one save.
    MeterChange change;
    const int32_t before = Bank::ValueGet();
    // The ledger gets the change in the balance: from 200 to 1200 it records 1000.
    GameInProgress::AddBanked(change, change.adjust(*Bank::instance, PotValue) - before);
    record_paid(change);
  }
  // Set even without a bank, since WheelTrill and update() both wait for it.
  PayPotAnimDone = true;
}

void TopGame::start() {
  if (!claim_singleton(instance, this)) return;
  wheel.Wheel = Wheel;
  wheel.find_parts("Sphere.", "bulb1", "Spotlight");
  wheel.lights_all_off();
  BulbsAllOff();
  BulbMask = 0x11111111;
  BulbWrap = 0x10000000;
  BulbSpeed = 0.1f;
  oak = 3;
  WheelIndex = 0;
  speed = kIdleSpeed;
  nexttime = Time::time();
}

void TopGame::update() {
  switch (state) {
    case IN_IDLE:
    case IN_WAITSTART:
      WheelRotateAndFlash();
      break;
    case IN_RUN:
      WheelRotateAndFlash();
      if (WheelChangeSpeed()) {
        Sounds::StopMUS();
        Sounds::PlaySFX(SFX_Stopped);
        state = IN_RUNNING;  // before the trill, whose fast path may end it in this frame
        start_routine(WheelTrill());
      }
      break;
    case IN_RUNNING:
      // Only a pot win raises this flag; after free games WheelTrill sets IN_END itself.
      if (PayPotAnimDone) state = IN_END;
      break;
    case IN_END:
      break;
  }
}

void TopGame::show_face() {
  auto* wheel_object = Wheel.get();
  auto* disc = wheel_object ? wheel_object->find_child("Disc") : nullptr;
  auto* sprite = disc ? disc->get_component<Sprite>() : nullptr;
  // Maps 3, 4 and 5 symbols to faces 0, 1 and 2, so oak 4 shows "Wheel_4oak"; values outside that
  // range take the nearest face.
  const int32_t face = std::clamp(oak, 3, 5) - 3;
  if (sprite) sprite->sprite_name = WheelMaterials[size_t(face)];
}

void TopGame::spin_button_off() {
  Buttons::Flash(Button::Spin, FlashState::OFF);
}

const char* TopGame::state_name(WheelState s) {
  // Indexed by the enum's value, so the order must match WheelState.
  static constexpr const char* kNames[] = {"IN_IDLE", "IN_WAITSTART", "IN_RUN", "IN_RUNNING",
                                           "IN_END"};
  return s >= IN_IDLE && s <= IN_END ? kNames[s] : "?";
}

void TopGame::reset() {
  instance = nullptr;
  // The other counters are references into FeatureStatistics and are not touched here.
  auto_TopGameFreeGames = 0;
}

}  // namespace bv::game

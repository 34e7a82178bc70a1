/*
 * Plays the jewel train ride from its first load to its payment. PlayFeature either restores a
 * stopped train or calls run_frame each frame, which counts the time down, loads the cart that is
 * due and looks for the end of the ride. Each load and the stop write the whole train into the
 * game's record, so a resumed game can pick up the ride or go straight to paying it. prepare() has
 * to come first, as it sets the clock and counters that restore_train then overwrites.
 */
#include "src/features/jewel_train.h"

#include <cmath>

#include "engine/core/clock.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/meter.h"
#include "src/cabinet/sounds.h"
#include "src/core/d.h"
#include "src/core/developer_switches.h"
#include "src/core/feature_statistics.h"
#include "src/record/game_in_progress.h"

namespace bv::game {
namespace {

using FS = FeatureStatistics;

// Rounds to the nearest thousandth where a plain cast would cut off: 20.5166 becomes 20517, not
// 20516.
int32_t thousandths(double value) {
  return static_cast<int32_t>(std::lround(value * 1000));
}

bool within(int32_t value, int32_t lo, int32_t hi) {
  return value >= lo && value <= hi;
}

}  // namespace

void JewelTrainFeaturePreFab::prepare() {
  nextcart = 0;
  nextcarttime = Time::time();
  TimeOutTime = CurTime = kRideSeconds;
  loads = 0;
  warned = false;
  for (auto& tween : TweenCarts) {
    if (auto* t = tween.get()) t->reset_to_beginning();
  }
  // The counters start at three symbols, so oak 3, 4 and 5 use entries 0, 1 and 2; a smaller oak
  // would index outside them.
  ++FS::auto_JewelTrainH[size_t(oak - 3)];
}

void JewelTrainFeaturePreFab::LoadCart(int32_t CartNum) {
  // Both draws are made before the empty-train test, so a load takes two draws whatever they give.
  // If the third cart draws 0 and 0 while the first two are worth nothing, it is loaded with 1 and
  // 0.
  int32_t first = Control::tabledec(table(oak));
  const int32_t second = Control::tabledec(table(oak));
  // The third cart of a load cycle never leaves the whole train empty.
  if (CartNum == 2 && first == 0 && second == 0) {
    int32_t others = 0;
    for (int c = 0; c < 2; ++c) others += Carts[size_t(c)] ? Carts[size_t(c)]->CartValue() : 0;
    if (others == 0) first = 1;
  }
  if (auto* cart = Carts[size_t(CartNum)].get())
    cart->LoadCart(first, second, StopingPoints[size_t(CartNum)]);
  ++loads;
}

void JewelTrainFeaturePreFab::load_due_cart() {
  auto* cart = Carts[size_t(nextcart)].get();
  // Fast auto-play loads the first three at once: nothing moves before they are all on, so the
  // carts' cargo is what the 0.48 s gaps would have given.
  if (!DeveloperSwitches::InFastAuto && !Time::reached(nextcarttime)) return;
  // Neither nextcart nor nextcarttime moves on here, so the same cart is tried again on the next
  // frame and the loading order holds.
  if (cart && cart->state != MineCart::IDLE) return;  // the load waits for the cart
  LoadCart(nextcart);
  nextcarttime = Time::time() + kLoadGap;
  // The turn goes 0, 1, 2 and back to 0; after cart 2 the longer-term kCycleGap replaces the
  // kLoadGap just set.
  if (++nextcart > 2) {
    nextcart = 0;
    nextcarttime = Time::time() + kCycleGap;
  }
  // The cargo is stored before the frame that shows it is drawn.
  MeterChange change;
  // The draws and the train go into the same change, so the record does not get one without the
  // other.
  if (cart) draws.add(change, {cart->CargoIdx1, cart->CargoIdx2});
  store_train(change, false);
}

void JewelTrainFeaturePreFab::store_train(MeterChange& change, bool stopped) {
  if (!GameInProgress::InProgress()) return;
  // The next load is kept as time from now, because a clock reading would mean nothing to a
  // resumed game. It is negative when a load is overdue and waiting for its cart.
  std::vector<int32_t> train{thousandths(CurTime), stopped ? 1 : 0, nextcart, loads,
                             thousandths(nextcarttime - Time::time())};
  for (auto& c : Carts) {
    const MineCart* cart = c.get();
    train.insert(train.end(),
                 {cart ? int32_t{cart->state} : 0, cart ? cart->CargoIdx1 : 0,
                  cart ? cart->CargoIdx2 : 0, cart ? thousandths(cart->PosOnPath) : 0});
  }
  GameInProgress::AddStep(change, kTrainStep, std::move(train));
}

// The size is tested first because the later tests index into the vector. The ranges matter too:
// cargo values index the gem values, and the state is cast straight to MineCart::State.
bool JewelTrainFeaturePreFab::valid_train(const std::vector<int32_t>& t) const {
  if (t.size() != kTrainSize || !within(t[0], 0, thousandths(TimeOutTime)) || !within(t[1], 0, 1) ||
      !within(t[2], 0, kCarts - 1) || t[3] < 0)
    return false;
  const int32_t last_cargo = static_cast<int32_t>(MineCart::Values.size()) - 1;
  for (size_t c = 0; c < kCarts; ++c) {
    const int32_t* cart = &t[kTrainHead + c * kCartValues];
    if (!within(cart[0], MineCart::IDLE, MineCart::STOPPING) || !within(cart[1], 0, last_cargo) ||
        !within(cart[2], 0, last_cargo) || cart[3] < 0)
      return false;
  }
  return true;
}

// False covers three cases that all lead into the running loop: no step, an unreadable one, and a
// train that was still running. In the last case the restored time, turn and carts carry on from
// where they were.
bool JewelTrainFeaturePreFab::restore_train() {
  const auto train = GameInProgress::Step(kTrainStep);
  if (!train) return false;
  if (!valid_train(*train)) {
    D::error("{0}: the stored train does not read; it starts anew", kTrainStep);
    return false;
  }
  const auto& t = *train;
  CurTime = static_cast<float>(t[0]) / 1000;
  nextcart = t[2];
  loads = t[3];
  nextcarttime = Time::time() + t[4] / 1000.0;
  for (size_t c = 0; c < kCarts; ++c) {
    const int32_t* v = &t[kTrainHead + c * kCartValues];
    if (auto* cart = Carts[c].get())
      cart->Restore(MineCart::State(v[0]), v[1], v[2], static_cast<float>(v[3]) / 1000,
                    StopingPoints[c]);
  }
  if (auto* timer = TimerSprite.get()) timer->fill.amount = CurTime / TimeOutTime;
  return t[1] != 0;
}

void JewelTrainFeaturePreFab::stop_train() {
  Sounds::StopMUS();
  Sounds::StopSFX();
  Sounds::PlaySFX(SFX_Trill);
  Buttons::Flash(Button::TakeIt, FlashState::LIT);
  for (auto& c : Carts) {
    // The states change before store_train, so a restored train has its carts already stopping.
    // Idle carts stay idle.
    if (auto* cart = c.get(); cart && cart->state == MineCart::RUNNING)
      cart->state = MineCart::STOPPING;
  }
  MeterChange change;
  store_train(change, true);
}

bool JewelTrainFeaturePreFab::run_frame() {
  CurTime -= Time::delta_time();
  auto* timer = TimerSprite.get();
  if (CurTime < 0) {
    // Clamped before the stop is stored: a time of -0.01 would be written as -10 and valid_train
    // would reject the step.
    CurTime = 0;
    if (timer) timer->fill.amount = 0;
    stop_train();
    return true;
  }
  if (timer) timer->fill.amount = CurTime / TimeOutTime;
  if (CurTime < kWarningAt && !warned) {
    warned = true;
    Sounds::PlaySFX(SFX_TimeWarning);
  }
  // In fast auto-play three calls load all the carts in one frame, and the loads test below then
  // stops the train in that same frame.
  for (int i = 0; i < (DeveloperSwitches::InFastAuto ? kCarts : 1); ++i) load_due_cart();
  if (take_press(Button::TakeIt) || (DeveloperSwitches::InFastAuto && loads >= kCarts)) {
    stop_train();
    return true;
  }
  return false;
}

Routine JewelTrainFeaturePreFab::PlayFeature() {
  co_await WaitForPlay();
  Buttons::ShowDash(DashBoard::GemTakeIt);
  if (restore_train()) {
    Buttons::Flash(Button::TakeIt, FlashState::LIT);
  } else {
    Sounds::PlayMUS(SFX_WaitStart);
    Buttons::Flash(Button::TakeIt, FlashState::FLASH);
    // Drops a press made before the ride, which would otherwise stop the train on its first frame.
    clear_press(Button::TakeIt);
    phase = "running";
    while (!run_frame()) co_await next_frame();
  }
  phase = "stopping";
  if (!DeveloperSwitches::InFastAuto) {
    co_await seconds(0.5);
    for (auto& tween : TweenCarts) {
      if (auto* t = tween.get()) t->play_forward();
    }
    co_await seconds(2);
  }
  co_await Feature_PayWin();
  EndFeature();
}

// Every cart counts whatever its state: an idle one is empty, one past its stop stands there.
Routine JewelTrainFeaturePreFab::Feature_PayWin() {
  int32_t total = 0;
  for (auto& c : Carts) total += c ? c->CartValue() : 0;
  FS::RecordWin(FS::auto_JewelTrainH, FS::auto_JewelTrainW, FS::auto_JewelTrainA, oak, total);
  co_await PayWin(total);
}

}  // namespace bv::game

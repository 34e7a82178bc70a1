#include "src/features/jewel_train.h"

#include "engine/core/clock.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/sounds.h"
#include "src/core/developer_switches.h"
#include "src/core/feature_statistics.h"

namespace bv::game {
namespace {

using FS = FeatureStatistics;

}  // namespace

const JewelTrainFeaturePreFab::CargoTable& JewelTrainFeaturePreFab::table(int32_t oak) {
  return by_oak(oak, Feature_3oak, Feature_4oak, Feature_5oak);
}

void JewelTrainFeaturePreFab::prepare() {
  nextcart = 0;
  nextcarttime = Time::time();
  TimeOutTime = CurTime = kRideSeconds;
  loads = 0;
  warned = false;
  for (auto& tween : TweenCarts) {
    if (auto* t = tween.get()) t->reset_to_beginning();
  }
  ++FS::auto_JewelTrainH[size_t(oak - 3)];
}

void JewelTrainFeaturePreFab::LoadCart(int32_t CartNum) {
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
  if (cart && cart->state != MineCart::IDLE) return;  // the load waits for the cart
  LoadCart(nextcart);
  nextcarttime = Time::time() + kLoadGap;
  if (++nextcart > 2) {
    nextcart = 0;
    nextcarttime = Time::time() + kCycleGap;
  }
}

void JewelTrainFeaturePreFab::stop_train() {
  Sounds::StopMUS();
  Sounds::StopSFX();
  Sounds::PlaySFX(SFX_Trill);
  Buttons::Flash(Button::TakeIt, FlashState::LIT);
  for (auto& c : Carts) {
    if (auto* cart = c.get(); cart && cart->state == MineCart::RUNNING)
      cart->state = MineCart::STOPPING;
  }
}

bool JewelTrainFeaturePreFab::run_frame() {
  CurTime -= Time::delta_time();
  auto* timer = TimerSprite.get();
  if (CurTime < 0) {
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
  Sounds::PlayMUS(SFX_WaitStart);
  Buttons::Flash(Button::TakeIt, FlashState::FLASH);
  clear_press(Button::TakeIt);
  phase = "running";
  while (!run_frame()) co_await next_frame();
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

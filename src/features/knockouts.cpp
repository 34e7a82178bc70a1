/*
 * Alternates Scatter, which picks an award into idx, with Decide, which takes it or clears its bit
 * in mask. The loop ends on a take or when the knockouts run out, and Feature_PayWin pays the
 * award idx points at. Decisions are kept in the game's record, so a resumed game replays those
 * already made and waits for the player only at the first new one.
 */
#include "src/features/knockouts.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/sounds.h"
#include "src/core/developer_switches.h"
#include "src/core/feature_statistics.h"

namespace bv::game {
namespace {

using FS = FeatureStatistics;

constexpr float kLitAlpha = 1, kUnlitAlpha = 0.1f;

// Bit n of the mask stands for tablet n: with only tablets 0 and 3 left the mask is 9.
bool allowed(int32_t allow_mask, int32_t award) {
  return (allow_mask & (1 << award)) != 0;
}

}  // namespace

void KnockoutsFeaturePreFab::prepare() {
  for (auto& tablet : AwardTablets) {
    if (auto* t = tablet.get()) t->sprite_name = TabletOnMaterial;
  }
  ++FS::auto_KnockoutH[size_t(oak - 3)];
}

void KnockoutsFeaturePreFab::AwardsOff() {
  for (auto& label : AwardLabels) {
    if (auto* l = label.get()) l->alpha = kUnlitAlpha;
  }
}

void KnockoutsFeaturePreFab::AwardOn(int32_t award) {
  if (auto* l = AwardLabels[size_t(award)].get()) l->alpha = kLitAlpha;
}

void KnockoutsFeaturePreFab::show_knockouts_left() {
  if (auto* label = KnockoutValueLabel.get()) label->text = std::to_string(knockouts_left);
}

// A knocked-out award is drawn again, so the rest keep their relative weights.
int32_t KnockoutsFeaturePreFab::draw_allowed(int32_t allow_mask) {
  // Needs at least one allowed award, or the loop never ends. With tablet 0 out, the remaining
  // weights add up to 750, so tablet 1 comes up with 250 in 750.
  int32_t award = 0;
  do {
    award = Control::tabledec(Feature_oak);
  } while (!allowed(allow_mask, award));
  return award;
}

Routine KnockoutsFeaturePreFab::PlayFeature() {
  co_await WaitForPlay();
  Buttons::ShowDash(DashBoard::Knockouts);
  knockouts_left = oak;
  if (auto* found = World::find("KnockoutValue"))
    KnockoutValueLabel = found->get_component<Label>();
  show_knockouts_left();
  mask = kAllAwards;
  idx = 0;
  co_await Scatter(mask);
  for (;;) {
    co_await Decide();
    if (take_it) break;
    --knockouts_left;
    show_knockouts_left();
    // The last knockout leaves no choice: one more award is picked and paid as if taken. With oak
    // 3 the player can refuse three awards and must accept the fourth.
    if (knockouts_left == 0) {
      take_it = true;
      co_await Scatter(mask);
      co_await next_frame();
      break;
    }
    co_await next_frame();
    // Scatter cannot finish on an empty board, so this has to come before it.
    if (mask == 0) break;
    co_await Scatter(mask);
  }
  Sounds::StopMUS();
  Sounds::StopSFX();
  co_await Feature_PayWin();
  EndFeature();
}

Routine KnockoutsFeaturePreFab::Decide() {
  take_it = leave_it = false;
  // The range is half-open, so a stored decision may be 0 or 1. When there is one, the buttons are
  // not waited for.
  if (auto stored = picks.replay(kKnockOut, kTake + 1)) {
    take_it = *stored == kTake;
  } else {
    co_await WaitForDecision();
    // Recorded before the tablet turns, so a game cut off during the animation still has the
    // decision.
    picks.add(take_it ? kTake : kKnockOut);
  }
  if (take_it) {
    Sounds::PlaySFX(SFX_Trill);
    Buttons::Flash(Button::KOTakeIt, FlashState::LIT);
    Buttons::Flash(Button::LeaveIt, FlashState::OFF);
    co_return;
  }
  Sounds::StopMUS();
  Sounds::StopSFX();
  Buttons::Flash(Button::KOTakeIt, FlashState::OFF);
  Buttons::Flash(Button::LeaveIt, FlashState::LIT);
  leave_it = true;
  // Knocking out tablet 3 on a full board turns 16383 into 16375. The next Scatter skips it both
  // in the lights and in the draw.
  mask &= ~(1 << idx);
  co_await KnockoutAward(idx);
}

Routine KnockoutsFeaturePreFab::WaitForDecision() {
  Sounds::PlayMUS(SFX_WaitStart);
  Buttons::Flash(Button::KOTakeIt, FlashState::FLASH);
  Buttons::Flash(Button::LeaveIt, FlashState::FLASH);
  // Presses made while the lights were still running must not decide an award the player had not
  // yet seen.
  clear_press(Button::KOTakeIt);
  clear_press(Button::LeaveIt);
  deciding = true;
  phase = "deciding";
  for (;;) {
    // Fast auto-play decides on the first pass: 250 or more is taken, 200 or less is knocked out.
    const bool fast_take = DeveloperSwitches::InFastAuto && Awards[size_t(idx)] >= kFastTake;
    take_it = take_press(Button::KOTakeIt) || fast_take;
    // Take is read first, so it wins when both buttons were pressed.
    if (take_it || take_press(Button::LeaveIt) || DeveloperSwitches::InFastAuto) break;
    co_await next_frame();
  }
  deciding = false;
}

Routine KnockoutsFeaturePreFab::Scatter(int32_t allow_mask) {
  phase = "scattering";
  const double deadline = Time::time() + 1.0;
  Sounds::PlaySFX(SFX_TabletScatter);
  do {
    do {
      // These picks only move the lights and are evenly spread; the award that counts is drawn
      // after the show.
      idx = Random::range(0, NUMKNOCKOWINS);
    } while (!allowed(allow_mask, idx));
    AwardsOff();
    AwardOn(idx);
    if (DeveloperSwitches::InFastAuto) break;
    co_await frames(4);
  } while (!Time::reached(deadline));
  // Replaces the last light with the weighted draw, which is the idx that Decide and
  // Feature_PayWin use.
  idx = draws.draw(0, NUMKNOCKOWINS, [allow_mask] { return draw_allowed(allow_mask); });
  AwardsOff();
  AwardOn(idx);
  co_await frames(DeveloperSwitches::InFastAuto ? 1 : 4);
}

Routine KnockoutsFeaturePreFab::KnockoutAward(int32_t award) {
  phase = "knocking_out";
  if (!DeveloperSwitches::InFastAuto) {
    if (auto* t = TweenAwardsRotation[size_t(award)].get()) t->play_forward();
    if (auto* t = TweenAwardsPosition[size_t(award)].get()) t->play_forward();
    Sounds::PlaySFX(SFX_TabletTurn);
    co_await seconds(0.5);
    Sounds::PlaySFX(SFX_TabletLand);
    co_await seconds(0.2);
  }
  // Fast auto-play skips the turn but still needs the tablet to show as out.
  if (auto* t = AwardTablets[size_t(award)].get()) t->sprite_name = TabletOffMaterial;
}

Routine KnockoutsFeaturePreFab::Feature_PayWin() {
  const int32_t total = Awards[size_t(idx)];
  FS::RecordWin(FS::auto_KnockoutH, FS::auto_KnockoutW, FS::auto_KnockoutA, oak, total);
  co_await PayWin(total);
}

}  // namespace bv::game

/*
 * Plays the pick-a-win trays: PlayFeature drops a set of gems, gets a decision, and either tips
 * the tray and goes round again or takes it and pays. CurrentGemValues decides the win, while
 * GemObjects holds only what is seen, so the payment works without any gem objects. Counts, kinds
 * and decisions go through the two step logs in the order of play, and that order must stay fixed
 * for a stored game to replay properly.
 */
#include "src/features/pickawin.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/message_banner.h"
#include "src/cabinet/sounds.h"
#include "src/core/developer_switches.h"
#include "src/core/feature_statistics.h"
#include "src/features/gem.h"

namespace bv::game {
namespace {

using FS = FeatureStatistics;

}  // namespace

void PickawinFeaturePreFab::prepare() {
  CurrentGemValues.fill(0);
  ++FS::auto_PickaWinH[size_t(oak - 3)];
}

void PickawinFeaturePreFab::drop_gem(int slot, int32_t kind) {
  // Drawn ahead of the fast auto-play return, so a gem makes the same call to Random in either
  // mode.
  const float shift = static_cast<float>(Random::unit()) - 0.5f;  // -0.5 up to +0.5
  CurrentGemValues[size_t(slot)] = Values[size_t(kind)];
  // Nothing draws in fast auto-play: the gem's value is all the feature needs of it.
  if (DeveloperSwitches::InFastAuto) return;
  Vec3 pos = DropPoint ? DropPoint->world_position() : Vec3{};
  // A shift of 0.25 at scale 1 moves the gem 0.25 * 300 = 75 units to the right.
  pos.x += shift * kDropSpread * (DropPoint ? DropPoint->world_scale().x : 1.f);
  GameObject* gem = World::instantiate(GemNames[size_t(kind)], {}, &game_object());
  GemObjects[size_t(slot)] = gem;
  if (!gem) return;
  gem->set_world_position({0, 0, 0});
  if (auto* part = gem->get_component_in_children<Gem>()) part->SetPosition(pos);
}

Routine PickawinFeaturePreFab::PlayFeature() {
  co_await WaitForPlay();
  Buttons::ShowDash(DashBoard::GemTakeIt);
  // With oak 3 there are five trays: goes runs 5, 4, 3, 2 with a decision on each, and at 1 the
  // loop ends without asking.
  goes = oak + 2;
  for (;;) {
    numgems = draws.draw(3, kSlots + 1, [this] { return oak == 5 ? 5 : Random::range(3, 6); });
    phase = "dropping";
    for (int i = 0; i < numgems; ++i) {
      drop_gem(i, draws.draw(0, kSlots, [this] { return Control::tabledec(table(oak)); }));
      co_await pause(0.5);
    }
    if (goes == 1) break;
    // A stored decision is used without waiting, so a resumed game runs on to the first tray that
    // was not yet decided.
    if (auto stored = picks.replay(kLeft, kTaken + 1)) {
      taken = *stored == kTaken;
    } else {
      co_await Decide();
      picks.add(taken ? kTaken : kLeft);
    }
    if (taken) {
      goes = 1;
      break;
    }
    co_await TipTray();
    --goes;
  }
  take_tray();
  co_await pause(1);
  --goes;
  co_await Feature_PayWin(numgems);
  EndFeature();
}

Routine PickawinFeaturePreFab::Decide() {
  const double deadline = Time::time() + kDecisionSeconds;
  Sounds::PlayMUS(SFX_WaitStart);
  Buttons::Flash(Button::TakeIt, FlashState::FLASH);
  clear_press(Button::TakeIt);
  deciding = true;
  phase = "deciding";
  taken = false;
  // Fast auto-play takes the tray on the first pass without waiting a frame. If time runs out,
  // taken stays false and the tray is tipped.
  while (!taken && !Time::reached(deadline)) {
    taken = take_press(Button::TakeIt) || DeveloperSwitches::InFastAuto;
    if (!taken) co_await next_frame();
  }
  deciding = false;
}

Routine PickawinFeaturePreFab::TipTray() {
  phase = "tipping";
  Buttons::Flash(Button::TakeIt, FlashState::OFF);
  Sounds::StopMUS();
  Sounds::PlaySFX(SFX_TrayTurn);
  // The floor is off while the tray turns so the gems can fall through, and comes back only once
  // the tray has had time to return, ready for the next set.
  if (auto* floor = TrayFloor.get()) floor->set_enabled(false);
  if (auto* tween = TrayRotationTween.get()) tween->play_forward();
  co_await seconds(1);
  for (int i = 0; i < numgems; ++i) {
    if (auto* gem = GemObjects[size_t(i)].get()) World::destroy(gem);
    GemObjects[size_t(i)] = nullptr;
  }
  if (auto* tween = TrayRotationTween.get()) tween->play_reverse();
  co_await seconds(0.5);
  if (auto* floor = TrayFloor.get()) floor->set_enabled(true);
}

void PickawinFeaturePreFab::take_tray() {
  phase = "taking";
  Buttons::Flash(Button::TakeIt, FlashState::LIT);
  Sounds::StopMUS();
  for (int i = 0; i < numgems; ++i) {
    auto* gem = GemObjects[size_t(i)].get();
    auto* part = gem ? gem->get_component_in_children<Gem>() : nullptr;
    if (part && PayPoints[size_t(i)])
      part->RotateToStartingState(PayPoints[size_t(i)]->world_position());
  }
}

// Only the first count slots are added: after a five-gem tray, a three-gem one leaves old values
// in slots 3 and 4.
Routine PickawinFeaturePreFab::Feature_PayWin(int32_t count) {
  int32_t total = 0;
  for (int i = 0; i < count; ++i) {
    auto* gem = GemObjects[size_t(i)].get();
    if (auto* part = gem ? gem->get_component_in_children<Gem>() : nullptr) part->DropNow();
    if (auto* label = PrizeLabels[size_t(i)].get())
      label->text = std::to_string(CurrentGemValues[size_t(i)]);
    total += CurrentGemValues[size_t(i)];
    co_await pause(0.5);
  }
  FS::RecordWin(FS::auto_PickaWinH, FS::auto_PickaWinW, FS::auto_PickaWinA, oak, total);
  // The label shows money while PayWin gets the plain total: 17 at a bet of 3 reads 51, but 17 is
  // passed on.
  if (auto* label = PrizeTotalLabel.get())
    label->text = "Total Won = " + std::to_string(total * Bet::ValueGet());
  co_await PayWin(total);
}

}  // namespace bv::game

/*
 * Takes a spin from a reel window with enough leading feature symbols through to the end of the
 * bonus feature it starts. GotFeature scans the window and starts PlayFeatureSelect, which shows
 * the boxes and then waits frame by frame while the static Playing is true. A pick starts OpenBox
 * as a second routine, which settles the feature, creates its object and waits on the same flag.
 * Clearing Playing therefore ends both waits: the first routine lets the cycle go on while the
 * second clears away the carousel and the feature object.
 */
#include "src/features/feature_select.h"

#include <string>

#include "engine/core/world.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/message_banner.h"
#include "src/cabinet/meter.h"
#include "src/cabinet/sounds.h"
#include "src/core/cycle_flags.h"
#include "src/core/developer_switches.h"
#include "src/core/feature_statistics.h"
#include "src/features/feature_prefab.h"
#include "src/persist/secured_player_prefs.h"
#include "src/record/game_in_progress.h"
#include "src/rules/base_data.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;

const MethodTable<FeatureSelect> kMethods{
    {"OnBoxPicked0", &FeatureSelect::OnBoxPicked0},
    {"OnBoxPicked1", &FeatureSelect::OnBoxPicked1},
    {"OnBoxPicked2", &FeatureSelect::OnBoxPicked2},
    {"FeatureCarouselTweenDone", &FeatureSelect::FeatureCarouselTweenDone},
};

// The turns follow on from each other: in from -179 to 0, round from 0 to -180 once the feature is
// ready, and off from -180 to 90.
constexpr Vec3 kFacingAway{0, -179, 0};
constexpr Vec3 kFacing{0, 0, 0};
constexpr Vec3 kTurnedAway{0, -180, 0};
constexpr Vec3 kTurnedOut{0, 90, 0};

}  // namespace

void FeatureSelect::start() {
  // An instance that fails to claim the singleton leaves here, before it can clear the static
  // Playing and Selected that the claimed one is using.
  if (!claim_singleton(instance, this)) return;
  if (auto* carousel = FeatureCarousel.get()) {
    FeatureCarouselTween = carousel->get_component<TweenRotation>();
    if (auto* tween = FeatureCarouselTween.get())
      tween->on_finished = [this] { FeatureCarouselTweenDone(); };
    carousel->set_active(false);
  }
  Showing = Playing = Selected = false;
}

void FeatureSelect::on_destroy() {
  release_singleton(instance, this);
}

bool FeatureSelect::receive(std::string_view name, const MessageArg& arg) {
  return kMethods.call(*this, name, arg);
}

bool FeatureSelect::answers(std::string_view name) const {
  return kMethods.has(name);
}

void FeatureSelect::reset() {
  instance = nullptr;
  Playing = Selected = false;
  oak = 0;
}

// Runs shorter than three become 0, so oak is either 0 or a valid feature size. Four leading reels
// give 4; two give 0, though Found still holds their two rows.
void FeatureSelect::scan(const ReelWindow& window) {
  const LeadingSymbols scan = scan_leading(window, BaseData::SYM_FEAT);
  Found = scan.found;
  oak = scan.count >= 3 ? scan.count : 0;
}

bool FeatureSelect::GotFeature(const ReelWindow& window) {
  // A resumed game whose feature has paid goes on to the gamble offer with that win.
  if (!instance || GameInProgress::Step(kPaidStep)) return true;
  instance->scan(window);
  if (oak < 3) return true;
  instance->start_routine(instance->PlayFeatureSelect(window));
  return false;
}

GameObject* FeatureSelect::FeatureObject() {
  return instance ? instance->Feature.get() : nullptr;
}

Routine FeatureSelect::PlayFeatureSelect(ReelWindow window) {
  FlowHold hold("feature_select");
  Buttons::ButtonsOff();
  if (DeveloperSwitches::InFastAuto) {
    // Playing has to be set before the pick, because the wait below and the one in OpenBox last
    // only while it is true. Selected has to be false, or pick() would ignore the call.
    Playing = true;
    Selected = false;
    OnBoxPicked0();
  } else {
    highlight_found(window, Found);
    Sounds::PlaySFX(SFX_HighlightSymbols);
    co_await seconds(1);
    PresentSelectionBoxes();
    co_await seconds(1);
    Sounds::PlayMUS(SFX_ChooseWTS);
  }
  while (Playing) co_await next_frame();
  // In normal play OpenBox still needs about a second to turn the carousel off, so the feature
  // object can outlive this hold.
  hold.release();
  co_await next_frame();
  ++FeatureStatistics::auto_features;
}

void FeatureSelect::turn_carousel(Vec3 from, Vec3 to) {
  auto* tween = FeatureCarouselTween.get();
  if (!tween) return;
  tween->from = from;
  tween->to = to;
  tween->play_forward();
  tween->reset_to_beginning();
}

void FeatureSelect::show_boxes(bool on) {
  for (auto& box : FeatureBoxes) {
    if (auto* b = box.get()) b->set_active(on);
  }
}

void FeatureSelect::PresentSelectionBoxes() {
  if (auto* carousel = FeatureCarousel.get()) carousel->set_active(true);
  Showing = true;
  Playing = true;
  turn_carousel(kFacingAway, kFacing);
  Sounds::PlaySFX(SFX_CarouselOn);
  show_boxes(true);
  Selected = false;
}

void FeatureSelect::PresentFeature() {
  Showing = false;
  turn_carousel(kFacing, kTurnedAway);
  Sounds::PlaySFX(SFX_CarouselOff);
  MessageBanner::CloseScroll();
}

void FeatureSelect::RemoveFeature() {
  turn_carousel(kTurnedAway, kTurnedOut);
  Sounds::PlaySFX(SFX_CarouselOff);
}

// Runs at the end of each carousel turn, and Showing tells the turns apart. After the turn in it
// asks for a pick; after the later ones the boxes are out of use and are put back to their closed
// state for the next time.
void FeatureSelect::FeatureCarouselTweenDone() {
  if (Showing) {
    MessageBanner::OpenScroll("Pick a box");
    return;
  }
  for (int box = 0; box < kBoxes; ++box) {
    if (auto* animation = BoxAnimations[size_t(box)].get()) animation->rewind();
    if (auto* tween = FeatureTweens[size_t(box)].get()) {
      tween->stop();
      tween->sample(0);
    }
  }
}

void FeatureSelect::pick(int box) {
  // The first pick wins: further presses are dropped until PresentSelectionBoxes, or the fast
  // auto-play path, clears Selected again.
  if (Selected) return;
  Selected = true;
  start_routine(OpenBox(box));
}

// The fixed opening order, then the table; a stored value above 2 acts as 2. A resumed game
// gets the feature its box gave before; the choice is stored with the game in one save.
int32_t FeatureSelect::choose_feature() {
  // Anything but a single index from 0 to 2 is passed over, and a new choice is made below.
  if (auto chosen = GameInProgress::Step(kChosenStep); chosen && chosen->size() == 1) {
    const int32_t idx = chosen->front();
    if (idx >= 0 && idx < kBoxes) return idx;
  }
  // With nothing stored, -1 + 1 gives feature 0, and the next two calls give 1 and 2. After that 2
  // + 1 = 3 is out of range, so the table decides and the stored value stays at 2.
  int32_t idx = SecuredPlayerPrefs::GetInt(kNextFeatureKey, -1) + 1;
  if (idx > 2 || idx < 0) {
    idx = Control::tabledec(What_Feature);
    SecuredPlayerPrefs::SetInt(kNextFeatureKey, 2);
  } else {
    SecuredPlayerPrefs::SetInt(kNextFeatureKey, idx);
  }
  MeterChange change;
  GameInProgress::AddStep(change, kChosenStep, {idx});
  return idx;
}

Routine FeatureSelect::OpenBox(int box) {
  FeatureChosenIdx = choose_feature();
  const std::string name = FeatureNames[size_t(FeatureChosenIdx)];
  if (auto* sprite = FeatureSprites[size_t(box)].get()) sprite->sprite_name = name;
  Sounds::StopMUS();
  auto* animation = BoxAnimations[size_t(box)].get();
  if (DeveloperSwitches::InFastAuto) {
    if (auto* carousel = FeatureCarousel.get()) carousel->set_active(true);
  } else {
    if (animation) animation->play("KeyTurn");
    Sounds::PlaySFX(SFX_KeyTurn);
    co_await seconds(0.5);
    if (animation) animation->play("CatchOpen");
    Sounds::PlaySFX(SFX_LatchUp);
    co_await seconds(0.5);
    if (animation) animation->play("LidOpen");
    Sounds::PlaySFX(SFX_LidUp);
    co_await seconds(1);
    if (auto* tween = FeatureTweens[size_t(box)].get()) tween->play_forward();
    Sounds::PlaySFX(SFX_Boing);
  }
  GameObject* point = FeaturePoint.get();
  GameObject* feature = World::instantiate(name + "PreFab", {}, point);
  Feature = feature;
  // The symbol count goes in before "Play" is sent, since the feature's tables and counters depend
  // on it.
  if (feature) feature->send_message("InitFeature", oak);
  if (DeveloperSwitches::InFastAuto) {
    if (feature) feature->send_message("Play");
  } else {
    co_await seconds(1.5);
    PresentFeature();
    co_await seconds(1.5);
    show_boxes(false);
    // The weak reference is read again because three seconds have passed since the object was
    // made.
    if (auto* f = Feature.get()) f->send_message("Play");
  }
  // A feature that could not be made has nothing to pay: the cycle goes on.
  if (!Feature) Playing = false;
  while (Playing) co_await next_frame();
  if (!DeveloperSwitches::InFastAuto) {
    RemoveFeature();
    co_await seconds(1);
  }
  if (auto* f = Feature.get()) World::destroy(f);
}

}  // namespace bv::game

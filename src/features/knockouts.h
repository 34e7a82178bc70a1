#pragma once
// KnockoutsFeaturePreFab: fourteen award tablets from 10 to 5000. A scatter of lights picks one;
// the player takes it, or spends a knockout to flip that tablet over (it is out of play) and a
// new award is picked from the rest. With the knockouts used up a last award is picked and paid.
// The award times the bet per line goes into the win meter.
#include <array>
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/entity.h"
#include "engine/core/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tweens.h"
#include "src/core/control.h"
#include "src/features/feature_prefab.h"
#include "src/features/step_log.h"
#include "src/rules/knockouts_tables.h"

namespace bv::game {

class KnockoutsFeaturePreFab : public FeaturePreFab, public KnockoutsTables {
 public:
  // Steps of the game's record: each award picked, in order, and each decision (kTake or
  // kKnockOut) as made.
  static constexpr const char* kDrawsStep = "knockouts_draws";
  static constexpr const char* kPicksStep = "knockouts_picks";
  enum Pick : int32_t { kKnockOut = 0, kTake = 1 };

  // Set in the scene.
  ClipRef SFX_WaitStart, SFX_Trill, SFX_TabletScatter, SFX_TabletTurn, SFX_TabletLand;
  std::string TabletOnMaterial = "TabletOn", TabletOffMaterial = "TabletOff";
  std::array<Weak<TweenRotation>, NUMKNOCKOWINS> TweenAwardsRotation;
  std::array<Weak<TweenPosition>, NUMKNOCKOWINS> TweenAwardsPosition;
  std::array<Weak<Label>, NUMKNOCKOWINS> AwardLabels;
  std::array<Weak<Sprite>, NUMKNOCKOWINS> AwardTablets;

  // Set by the code.
  Weak<Label> KnockoutValueLabel;
  int32_t idx = 0;
  // What the console shows: the knockouts left, the awards still on the board, the decision.
  int32_t knockouts_left = 0, mask = kAllAwards;
  bool deciding = false, take_it = false, leave_it = false;
  StepLog draws{kDrawsStep}, picks{kPicksStep};

  void AwardsOff();
  void AwardOn(int32_t award);

 protected:
  void prepare() override;
  Routine PlayFeature() override;

 private:
  Routine Scatter(int32_t allow_mask);
  Routine KnockoutAward(int32_t award);
  Routine Feature_PayWin();
  void show_knockouts_left();
  // One decision: take_it or leave_it is set when it ends.
  Routine Decide();
  // Until KOTakeIt or LeaveIt is pressed (fast auto-play's rule in its place): take_it.
  Routine WaitForDecision();
  static int32_t draw_allowed(int32_t allow_mask);
};

}  // namespace bv::game

#pragma once
// PickawinFeaturePreFab: gems of five kinds drop one after another onto a tray; the player takes
// the tray or lets it tip the gems away for a new set. There are oak + 2 trays and the last is
// always taken. The taken gems' values times the bet per line are paid into the win meter.
#include <array>
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/entity.h"
#include "engine/core/game_object.h"
#include "engine/core/physics_body.h"
#include "engine/core/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/tweens.h"
#include "src/core/control.h"
#include "src/features/feature_prefab.h"
#include "src/features/step_log.h"
#include "src/rules/pickawin_tables.h"

namespace bv::game {

class PickawinFeaturePreFab : public FeaturePreFab, public PickawinTables {
 public:
  using PickawinTables::table;  // the draw table, not the entity table
  static constexpr double kDecisionSeconds = 3.428;
  static constexpr float kDropSpread = 300;  // layout units across which gems drop
  // Steps of the game's record: each tray's gem count and kinds as drawn, and each decision
  // (kTaken or kLeft) as made.
  static constexpr const char* kDrawsStep = "pickawin_draws";
  static constexpr const char* kPicksStep = "pickawin_picks";
  enum Pick : int32_t { kLeft = 0, kTaken = 1 };
  static constexpr std::array<const char*, kSlots> GemNames{
      "Gem_Citrine", "Gem_Topaz", "Gem_Emerald", "Gem_Ruby", "Gem_Diamond"};

  // Set in the scene.
  Weak<GameObject> Tray;
  Weak<TweenRotation> TrayRotationTween;
  Weak<StaticBox> TrayFloor;  // what the gems land on; off while the tray tips them away
  Weak<GameObject> DropPoint;
  std::array<Weak<GameObject>, kSlots> PayPoints;
  std::array<Weak<Label>, kSlots> PrizeLabels;
  Weak<Label> PrizeTotalLabel;
  ClipRef SFX_WaitStart, SFX_TrayTurn;

  // Set by the code.
  std::array<Weak<GameObject>, kSlots> GemObjects;
  std::array<int32_t, kSlots> CurrentGemValues{};
  // What the console shows: the trays left, the gems on the tray and whether it waits for a press.
  int32_t goes = 0, numgems = 0;
  bool deciding = false;
  StepLog draws{kDrawsStep}, picks{kPicksStep};

 protected:
  void prepare() override;
  Routine PlayFeature() override;

 private:
  void drop_gem(int slot, int32_t kind);
  // Take-it pressed (or fast auto-play) before the decision time ran out: `taken`.
  Routine Decide();
  bool taken = false;
  Routine TipTray();
  void take_tray();
  Routine Feature_PayWin(int32_t count);
};

}  // namespace bv::game

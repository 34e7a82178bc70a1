#pragma once
// JewelTrainFeaturePreFab: three mine carts run one after another along a track, each loaded with
// up to two gems; a cart that runs off the end is loaded again when its turn comes. The player
// has 21 seconds to press Take-it; then the carts still running stop at their stopping points and
// the gems in all three carts times the bet per line are paid into the win meter.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/entity.h"
#include "engine/core/routine.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tweens.h"
#include "src/core/control.h"
#include "src/features/feature_prefab.h"
#include "src/features/mine_cart.h"
#include "src/features/step_log.h"
#include "src/rules/jewel_train_tables.h"

namespace bv::game {

class JewelTrainFeaturePreFab : public FeaturePreFab, public JewelTrainTables {
 public:
  using JewelTrainTables::table;  // the draw table, not the entity table
  static constexpr float kWarningAt = 6;
  // Steps of the game's record: every load's two cargo draws in order, and the train as it stood
  // at its last load or its stop (kTrainSize values: the time left in ms, stopped 0/1, the next
  // cart, the loads so far, ms to the next load, then each cart's state, cargo and place in
  // thousandths of a track unit), stored in the save of the load or the stop.
  static constexpr const char* kDrawsStep = "jewel_train_draws";
  static constexpr const char* kTrainStep = "jewel_train";
  static constexpr size_t kTrainHead = 5, kCartValues = 4,
                          kTrainSize = kTrainHead + 3 * kCartValues;

  // Set in the scene.
  ClipRef SFX_WaitStart, SFX_Trill, SFX_TimeWarning;
  std::array<Weak<MineCart>, kCarts> Carts;
  std::array<Weak<TweenRotation>, kCarts> TweenCarts;
  Weak<Sprite> TimerSprite;

  // Set by the code.
  float TimeOutTime = kRideSeconds;
  float CurTime = kRideSeconds;
  int32_t nextcart = 0;
  double nextcarttime = 0;
  int32_t loads = 0;  // carts loaded so far
  bool warned = false;
  StepLog draws{kDrawsStep};

  void LoadCart(int32_t CartNum);

 protected:
  void prepare() override;
  Routine PlayFeature() override;

 private:
  // True when the train stops this frame.
  bool run_frame();
  void load_due_cart();
  void stop_train();
  // The train's step of the record, in `change`.
  void store_train(MeterChange& change, bool stopped);
  // A resumed game's train as its step has it; true when it had stopped.
  bool restore_train();
  bool valid_train(const std::vector<int32_t>& train) const;
  Routine Feature_PayWin();
};

}  // namespace bv::game

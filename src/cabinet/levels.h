#pragma once
// Levels: turns accumulated winnings into levels that unlock nudges and holds. The level system
// is switched off in this game (LevelingEnabled is cleared at start and never set), so no points
// are added, nothing unlocks and the base game never offers holds. Interim: until the levels
// work is done (the level table, the progress bar) only that dormant behaviour is here.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/entity.h"

namespace bv::game {

class Levels : public Component {
 public:
  static constexpr int32_t UNLOCKED_NONE = 0;
  static constexpr int32_t UNLOCKED_NUDGE1 = 0x1, UNLOCKED_NUDGE2 = 0x2, UNLOCKED_NUDGE3 = 0x4,
                           UNLOCKED_NUDGE4 = 0x8, UNLOCKED_NUDGE5 = 0x10, UNLOCKED_NUDGES = 0x1F;
  static constexpr int32_t UNLOCKED_HOLD1 = 0x20, UNLOCKED_HOLD2 = 0x40, UNLOCKED_HOLD3 = 0x80,
                           UNLOCKED_HOLD4 = 0x100, UNLOCKED_HOLD5 = 0x200, UNLOCKED_HOLDS = 0x3E0;

  static inline Levels* instance = nullptr;
  static inline int32_t CurrentPoints = 0;
  static inline int32_t CurrentUnlocked = 0;
  static inline int32_t CurrentLevel = 0;
  static inline int32_t CurrentTarget = 0;
  static inline int32_t LastTarget = 0;
  static inline bool LevelingEnabled = false;

  Weak<GameObject> LevelObject;

  // Nothing while the level system is off.
  static void PointsAdj(int32_t inc);
  // True when the unlock bits changed; with the system off they stay 0.
  static bool CalcUnlocked();
  static int32_t GetUnlocked() { return CurrentUnlocked; }
  static void SetProgressBarGUI(GameObject* obj);

  void start() override;
  void on_destroy() override { release_singleton(instance, this); }
  static void reset();
};

}  // namespace bv::game

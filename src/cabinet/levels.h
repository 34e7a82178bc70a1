#pragma once
// Levels: turns the player's accumulated winnings ("CurrentPoints" in the secured store) into
// levels; levels 1 to 5 unlock a nudge on reels 1 to 5, levels 6 to 10 a hold on reels 1 to 5,
// and a progress bar shows the way from the last level reached to the next. The whole system is
// switched by LevelingEnabled, which start() clears and nothing sets, so in this game no points
// are added, nothing unlocks and the bar is left alone; the rules below are what it does on.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/statics.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

namespace bv::game {

class Levels : public Component {
 public:
  static constexpr int32_t UNLOCKED_NONE = 0;
  static constexpr int32_t UNLOCKED_NUDGE1 = 0x1, UNLOCKED_NUDGE2 = 0x2, UNLOCKED_NUDGE3 = 0x4,
                           UNLOCKED_NUDGE4 = 0x8, UNLOCKED_NUDGE5 = 0x10, UNLOCKED_NUDGES = 0x1F;
  static constexpr int32_t UNLOCKED_HOLD1 = 0x20, UNLOCKED_HOLD2 = 0x40, UNLOCKED_HOLD3 = 0x80,
                           UNLOCKED_HOLD4 = 0x100, UNLOCKED_HOLD5 = 0x200, UNLOCKED_HOLDS = 0x3E0;

  struct level_struct {
    int32_t Level;
    int32_t NeededPointsForThisLevel;
    int32_t UnlockedGives;
    const char* AwardedText;
  };
  static const std::array<level_struct, 11> LevelData;

  static inline Levels* instance = nullptr;
  static inline int32_t CurrentPoints = 0;
  static inline int32_t CurrentUnlocked = 0;
  static inline int32_t CurrentLevel = 0;
  static inline int32_t CurrentTarget = 0;
  static inline int32_t LastTarget = 0;
  static inline bool LevelingEnabled = false;

  // Given by the base game (SetProgressBarGUI).
  Weak<GameObject> LevelObject;
  Weak<Label> LevelText;
  Weak<Slider> LevelProgressBar;

  // Adds the points and saves them; nothing for `inc` <= 0 or with the system off.
  static void PointsAdj(int32_t inc);
  // Recomputes the level state; true when the unlock bits changed. With the system off the
  // bits stay 0 and it is false.
  static bool CalcUnlocked();
  static int32_t GetUnlocked() { return CurrentUnlocked; }
  // The level display: its first label shows the level, its first slider the progress.
  static void SetProgressBarGUI(GameObject* obj);
  static void SetProgressBar();
  // The bar's fill: the way from LastTarget to CurrentTarget, full once every level is reached.
  static float Progress();

  void start() override;
  void on_destroy() override { release_singleton(instance, this); }
  static void reset();
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game

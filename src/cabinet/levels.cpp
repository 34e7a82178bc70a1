/*
 * Turns a saved points total into a level, a set of unlock bits and the two thresholds that bound
 * the progress bar. CalcUnlocked() derives all of these from CurrentPoints and then repaints the
 * display. PointsAdj() adds and saves but does not recalculate, so CalcUnlocked() has to run
 * afterwards for new points to count.
 */
#include "src/cabinet/levels.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "src/core/first.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {

// Thresholds must stay in ascending order, because CalcUnlocked() stops at the first one not
// reached.
const std::array<Levels::level_struct, 11> Levels::LevelData = {{
    {0, 0, UNLOCKED_NONE, "None"},
    {1, 300, UNLOCKED_NUDGE1, "Reel 1 Nudge"},
    {2, 900, UNLOCKED_NUDGE2, "Reel 2 Nudge"},
    {3, 3000, UNLOCKED_NUDGE3, "Reel 3 Nudge"},
    {4, 10000, UNLOCKED_NUDGE4, "Reel 4 Nudge"},
    {5, 50000, UNLOCKED_NUDGE5, "Reel 5 Nudge"},
    {6, 51000, UNLOCKED_HOLD1, "Reel 1 Hold"},
    {7, 60000, UNLOCKED_HOLD2, "Reel 2 Hold"},
    {8, 80000, UNLOCKED_HOLD3, "Reel 3 Hold"},
    {9, 100000, UNLOCKED_HOLD4, "Reel 4 Hold"},
    {10, 150000, UNLOCKED_HOLD5, "Reel 5 Hold"},
}};

void Levels::PointsAdj(int32_t inc) {
  if (inc <= 0 || !LevelingEnabled) return;
  CurrentPoints += inc;
  persist::SecuredPlayerPrefs::SetInt("CurrentPoints", CurrentPoints);
  persist::SecuredPlayerPrefs::Save();
}

bool Levels::CalcUnlocked() {
  const int32_t before = CurrentUnlocked;
  CurrentUnlocked = UNLOCKED_NONE;
  if (!LevelingEnabled) return false;
  size_t next = 0;
  // Each row passed adds its bits to those before it. With 1000 points the rows at 0, 300 and 900
  // pass, giving level 2, bits 0x3, LastTarget 900 and CurrentTarget 3000.
  for (; next < LevelData.size() && CurrentPoints >= LevelData[next].NeededPointsForThisLevel;
       ++next) {
    CurrentUnlocked |= LevelData[next].UnlockedGives;
    CurrentLevel = LevelData[next].Level;
    LastTarget = LevelData[next].NeededPointsForThisLevel;
  }
  // Past the last row, next is 11 and is held to 10, so both targets become 150000 and Progress()
  // gives a full bar.
  CurrentTarget = LevelData[std::min(next, LevelData.size() - 1)].NeededPointsForThisLevel;
  SetProgressBar();
  return CurrentUnlocked != before;
}

float Levels::Progress() {
  // Also keeps a zero divisor out of the division below, as after reset(), when both targets are
  // 0.
  if (CurrentTarget <= LastTarget) return 1;
  const double part = static_cast<double>(CurrentPoints - LastTarget) /
                      static_cast<double>(CurrentTarget - LastTarget);
  return static_cast<float>(std::min(part, 1.0));
}

void Levels::SetProgressBarGUI(GameObject* obj) {
  if (instance) {
    instance->LevelObject = obj;
    instance->LevelText = obj ? obj->get_component_in_children<Label>(true) : nullptr;
    instance->LevelProgressBar = obj ? obj->get_component_in_children<Slider>(true) : nullptr;
  }
  CalcUnlocked();
}

void Levels::SetProgressBar() {
  if (!instance || !instance->LevelObject.get()) return;
  if (auto* text = instance->LevelText.get()) text->text = std::to_string(CurrentLevel);
  if (auto* bar = instance->LevelProgressBar.get()) bar->set_value(Progress());
}

void Levels::start() {
  if (!claim_singleton(instance, this)) return;
  LevelingEnabled = false;
  First::SetKey();  // reloads the store from disc, as the other start-up readers do
  CurrentPoints = persist::SecuredPlayerPrefs::GetInt("CurrentPoints", 0);
  CalcUnlocked();
  game_object().dont_destroy_on_load();
}

void Levels::reset() {
  instance = nullptr;
  CurrentPoints = 0;
  CurrentUnlocked = 0;
  CurrentLevel = 0;
  CurrentTarget = 0;
  LastTarget = 0;
  LevelingEnabled = false;
}

}  // namespace bv::game

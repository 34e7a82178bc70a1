#include "src/cabinet/levels.h"

#include "engine/core/game_object.h"
#include "src/core/first.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {

void Levels::PointsAdj(int32_t inc) {
  if (inc <= 0 || !LevelingEnabled) return;
  CurrentPoints += inc;
  persist::SecuredPlayerPrefs::SetInt("CurrentPoints", CurrentPoints);
  persist::SecuredPlayerPrefs::Save();
}

bool Levels::CalcUnlocked() {
  const int32_t before = CurrentUnlocked;
  CurrentUnlocked = 0;
  if (!LevelingEnabled) return false;
  return CurrentUnlocked != before;
}

void Levels::SetProgressBarGUI(GameObject* obj) {
  if (instance) instance->LevelObject = obj;
  CalcUnlocked();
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

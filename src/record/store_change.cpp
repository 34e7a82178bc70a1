#include "src/record/store_change.h"

#include "src/persist/secured_player_prefs.h"

namespace bv::game {

void StoreChange::commit() {
  if (!dirty_) return;
  dirty_ = false;
  if (!DeferSaves) persist::SecuredPlayerPrefs::Save();
}

}  // namespace bv::game

/*
 * Gathers writes to the secured store into one save, or keeps int entries in memory while saves
 * are deferred. Held entries hide the stored ones from GetInt until WriteHeld passes them on,
 * which does not itself save.
 */
#include "src/record/store_change.h"

#include <cstring>

#include "src/persist/secured_player_prefs.h"

namespace bv::game {

void StoreChange::commit() {
  if (!dirty_) return;
  dirty_ = false;
  if (!DeferSaves) persist::SecuredPlayerPrefs::Save();
}

namespace {

// Equal keys may be different string objects, so the text decides when the pointers differ.
bool same_key(const char* a, const char* b) {
  return a == b || std::strcmp(a, b) == 0;
}

}  // namespace

void StoreChange::SetInt(const char* key, int32_t value) {
  if (!DeferSaves) {
    persist::SecuredPlayerPrefs::SetInt(key, value);
    return;
  }
  for (auto& [held, kept] : held_) {
    if (same_key(held, key)) {
      kept = value;
      return;
    }
  }
  held_.emplace_back(key, value);
}

int32_t StoreChange::GetInt(const char* key, int32_t default_value) {
  for (const auto& [held, kept] : held_) {
    if (same_key(held, key)) return kept;
  }
  return persist::SecuredPlayerPrefs::GetInt(key, default_value);
}

void StoreChange::WriteHeld() {
  for (const auto& [key, value] : std::exchange(held_, {})) {
    persist::SecuredPlayerPrefs::SetInt(key, value);
  }
}

}  // namespace bv::game

#include "src/cabinet/plain_copy.h"

#include "engine/settings/settings_store.h"
#include "src/core/developer_switches.h"
#include "src/core/first.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {

void load_with_plain_copy(StoredMeter& meter, const char* plain_key, int32_t fast_value) {
  if (DeveloperSwitches::InFastAuto) {
    persist::SecuredPlayerPrefs::SetInt(meter.key(), fast_value);
    persist::SecuredPlayerPrefs::Save();
  }
  meter.load();
  if (meter.Value > 0) {
    keep_plain_copy(meter, plain_key);
  } else if (First::RestoreValues) {
    meter.set(SettingsStore::get().get_int(plain_key, 0));
    SettingsStore::get().set_int(plain_key, 0);
  }
}

void keep_plain_copy(const StoredMeter& meter, const char* plain_key) {
  if (meter.Value > 0) SettingsStore::get().set_int(plain_key, meter.Value);
}

}  // namespace bv::game

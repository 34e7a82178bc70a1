/*
 * Keeps a signed duplicate of a meter's value in the settings store and brings it back when the
 * meter loads without a positive value and First::RestoreValues is set. Writing either signs and
 * stores at once or, while saves are deferred, parks the value in a list that flush_plain_copies
 * empties later. Reading passes the checks of trusted_plain_copy before the amount goes to meter
 * and ledger in one change. Writer and reader build the signature with the same helper, so both
 * sign the same text.
 */
#include "src/cabinet/plain_copy.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/statics.h"
#include "engine/settings/settings_store.h"
#include "src/core/d.h"
#include "src/core/developer_switches.h"
#include "src/core/first.h"
#include "src/persist/secured_player_prefs.h"
#include "src/record/game_in_progress.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;

std::string signature_key(const char* plain_key) {
  return std::string(plain_key) + "Sig";
}

// The key is part of the signed text: 500 under the key "A" signs "A=500", so that signature does
// not fit the same number under another key.
std::string plain_signature(const char* plain_key, int32_t value) {
  return SecuredPlayerPrefs::Sign(std::string(plain_key) + "=" + std::to_string(value));
}

void write_plain_copy(const char* plain_key, int32_t value) {
  auto& settings = SettingsStore::get();
  // Value and signature belong together: a reader turns down a value whose signature was made for
  // another number.
  SettingsStore::Batch one_write(settings);
  settings.set_int(plain_key, value);
  settings.set_string(signature_key(plain_key), plain_signature(plain_key, value));
}

// The copies not yet written while saves are deferred: signing each money move was a tenth of
// the simulator's time, and its store is saved once, at the end.
struct UnwrittenCopies {
  static inline std::vector<std::pair<const char*, int32_t>> copies;
  static void keep(const char* plain_key, int32_t value) {
    for (auto& [key, kept] : copies) {
      // Keys are compared by their text, but the pointer itself is stored, so a key must stay
      // alive until the flush.
      if (std::string_view(key) == plain_key) {
        kept = value;
        return;
      }
    }
    copies.emplace_back(plain_key, value);
  }
  static void reset() { copies.clear(); }
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace

void load_with_plain_copy(StoredMeter& meter, const char* plain_key, int32_t fast_value) {
  if (DeveloperSwitches::InFastAuto) {
    SecuredPlayerPrefs::SetInt(meter.key(), fast_value);
    SecuredPlayerPrefs::Save();
  }
  meter.load();
  // A positive stored value wins over the copy and refreshes it. Without a restore even a zero is
  // written, so an older, larger copy does not linger.
  if (meter.Value > 0 || !First::RestoreValues) {
    keep_plain_copy(meter, plain_key);
    return;
  }
  const std::optional<int32_t> copy = trusted_plain_copy(meter, plain_key);
  if (!copy || *copy <= 0) return;
  // Money brought back from the signed copy enters the ledger as paid in, in the same save (the
  // ledger read first, as it stood without it).
  GameInProgress::EnsureLoaded();
  {
    MeterChange change;
    change.set(meter, *copy);
    GameInProgress::AddPaidIn(change, *copy);
  }
  D::warn("{0}: {1} restored from the signed copy in {2}", meter.key(), *copy,
          SettingsStore::get().file().string());
  std::string name = meter.key();
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
  SecuredPlayerPrefs::AddRestoreNote(name + " " + std::to_string(*copy) +
                                     " RESTORED FROM SETTINGS");
}

void keep_plain_copy(const StoredMeter& meter, const char* plain_key) {
  if (StoreChange::DeferSaves) {
    UnwrittenCopies::keep(plain_key, meter.Value);
  } else {
    write_plain_copy(plain_key, meter.Value);
  }
}

void flush_plain_copies() {
  // The exchange empties the list before the first write, so a second flush finds nothing to do.
  for (const auto& [key, value] : std::exchange(UnwrittenCopies::copies, {})) {
    write_plain_copy(key, value);
  }
}

std::optional<int32_t> trusted_plain_copy(const StoredMeter& meter, const char* plain_key) {
  const auto& settings = SettingsStore::get();
  if (!settings.has_key(plain_key)) return std::nullopt;
  const int32_t value = settings.get_int(plain_key, -1);
  const char* fault = nullptr;
  // The range comes first, so a negative value or one above the meter's limit is turned down
  // before a signature is worked out.
  if (value < 0 || value > meter.limit()) {
    fault = "out of range";
  } else if (settings.get_string(signature_key(plain_key)) != plain_signature(plain_key, value)) {
    fault = "not signed by this device";
  } else if (!First::FirstRunGiftRecorded()) {
    fault = "without the first-run gift's record";  // removed to have the gift again
  } else {
    return value;
  }
  D::warn("{0}: the plain copy {1} in {2} is {3}; ignored", meter.key(), plain_key,
          settings.file().string(), fault);
  return std::nullopt;
}

}  // namespace bv::game

/*
 * Holds the entries in one process-wide state that the static methods share. SetSecretKey derives
 * the keys from the configured identifier and suffix, then replaces the table with what the disc
 * holds. Getters and setters touch only that table in memory. Save raises the count, signs,
 * encrypts and passes one cipher text to write_store_files, then keeps the outcome so that the
 * next save logs only changes.
 */
#include "src/persist/secured_player_prefs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/crypto/cipher.h"
#include "engine/crypto/digest.h"
#include "engine/log/log.h"
#include "engine/text/text_encoding.h"
#include "src/persist/signature.h"
#include "src/persist/store_files.h"
#include "src/persist/store_key.h"
#include "src/persist/store_load.h"

namespace bv::persist {
namespace {

using nlohmann::json;

struct StoreState {
  bool keyed = false;
  json table = json::object();  // an ordered map: ordinal byte order of the keys
  std::filesystem::path folder;
  std::string device_id;
  std::string suffix{kDefaultStoreSuffix};
  std::string derived_key;
  StoreCipherKey cipher_key;
  // Starts with empty texts, which mean written, so a first save that succeeds logs nothing.
  StoreWriteErrors write_errors;  // of the last save, to log each change once
  bool save_failing = false;
  std::vector<std::string> restore_notes;
};

StoreState& store() {
  static StoreState state;
  return state;
}

bool keyed() {
  if (store().keyed) return true;
  Log::error("You must call SetKey() before !");
  return false;
}

// The pointer leads into the table itself, so it must not be kept across SetSecretKey or Reset,
// which replace the table.
const json* find_entry(std::string_view key) {
  const auto it = store().table.find(key);
  return it == store().table.end() ? nullptr : &*it;
}

// The load's own news: which member it fell back to, or that nothing was usable.
void report_load(const LoadedStore& loaded) {
  // The game reloads the store as its parts start: each news is logged once.
  if (loaded.backup > 0 && SecuredPlayerPrefs::AddRestoreNote("SAVE RESTORED FROM BACKUP " +
                                                              std::to_string(loaded.backup))) {
    Log::warn("SecuredPlayerPrefs: restored the saved game from " +
              store_file(store().folder, loaded.backup).string());
  } else if (loaded.backup < 0 && loaded.rejected > 0 &&
             SecuredPlayerPrefs::AddRestoreNote("SAVED GAME LOST")) {
    // Needs at least one rejected file: a folder without a saved game, as on a first start, stays
    // silent.
    Log::error("SecuredPlayerPrefs: no file of the saved game in " + store().folder.string() +
               " could be read; starting empty");
  }
}

// Logs each member whose outcome changed since the last save.
void report_writes(const StoreWriteErrors& errors) {
  StoreState& state = store();
  for (size_t i = 0; i < errors.size(); ++i) {
    // Compares the texts, so a member that fails for a different reason than last time is logged
    // again.
    if (errors[i] == state.write_errors[i]) continue;
    const std::string path = store_file(state.folder, static_cast<int>(i)).string();
    if (errors[i].empty()) {
      Log::info("SecuredPlayerPrefs: saved " + path + " again");
    } else {
      Log::error("SecuredPlayerPrefs: could not save " + path + ": " + errors[i]);
    }
  }
  state.write_errors = errors;
}

// Clamping comes before the cast because converting a double outside the int32 range is undefined.
// 2.9 gives 2, -2.9 gives -2 and 1e12 gives 2147483647. NaN passes through clamp unchanged, so the
// caller must exclude it.
int32_t clamp_to_int32(double real) {
  constexpr double lowest = std::numeric_limits<int32_t>::min();
  constexpr double highest = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(std::trunc(real), lowest, highest));
}

}  // namespace

void SecuredPlayerPrefs::Configure(std::filesystem::path folder, std::string device_id,
                                   std::string suffix) {
  store().folder = std::move(folder);
  store().device_id = std::move(device_id);
  store().suffix = std::move(suffix);
}

void SecuredPlayerPrefs::Reset() {
  // The write errors and restore notes go too, so a failure that persists is logged afresh by the
  // next save.
  store() = StoreState{};
}

void SecuredPlayerPrefs::SetSecretKey(std::string_view key) {
  StoreState& state = store();
  // The order matters: the cipher key is made from the derived key, and the load needs both.
  state.derived_key = derive_store_key(key, state.device_id, state.suffix);
  state.cipher_key = store_cipher_key(state.derived_key);
  // Set whatever the load finds, so a store that starts empty can still be filled and saved.
  state.keyed = true;
  LoadedStore loaded = load_store_table(state.folder, state.derived_key, state.cipher_key);
  // Only the table is moved out; report_load still reads the backup number and the rejected count
  // from loaded.
  state.table = std::move(loaded.table);
  report_load(loaded);
}

bool SecuredPlayerPrefs::HasKey(std::string_view key) {
  return keyed() && find_entry(key) != nullptr;
}

int32_t SecuredPlayerPrefs::GetInt(std::string_view key, int32_t default_value) {
  if (!keyed()) return default_value;
  const json* entry = find_entry(key);
  if (entry == nullptr) return default_value;
  if (entry->is_number_integer()) return entry->get<int32_t>();
  // NaN has no integer to be cut to, so it falls through to the error and the default.
  if (entry->is_number_float() && !std::isnan(entry->get<double>())) {
    return clamp_to_int32(entry->get<double>());
  }
  Log::error("Error: " + std::string(key) +
             " is not an int - return defaultValue, type found: " + entry->type_name());
  return default_value;
}

void SecuredPlayerPrefs::SetInt(std::string_view key, int32_t value) {
  if (keyed()) store().table[text::valid_utf8(key)] = value;
}

std::string SecuredPlayerPrefs::GetString(std::string_view key, std::string_view default_value) {
  if (!keyed()) return std::string(default_value);
  const json* entry = find_entry(key);
  if (entry == nullptr) return std::string(default_value);
  if (entry->is_string()) return entry->get<std::string>();
  Log::error("Error: " + std::string(key) + " is not a string - return defaultValue");
  return std::string(default_value);
}

void SecuredPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  // The JSON library's dump throws on invalid UTF-8 by default, so cleaning the text here keeps a
  // bad string from making Save throw.
  if (keyed()) store().table[text::valid_utf8(key)] = text::valid_utf8(value);
}

bool SecuredPlayerPrefs::Save() {
  if (!keyed()) return false;
  StoreState& state = store();
  // A store without the entry counts as 0, so its first save writes 1. At the int32 maximum the
  // count stays put, as adding one would overflow.
  const int32_t count = GetInt(kSaveCountKey, 0);
  state.table[std::string(kSaveCountKey)] =
      count < std::numeric_limits<int32_t>::max() ? count + 1 : count;
  // Signed after the count is updated, because the signature covers it. The previous signature may
  // still be in the table, since signature_text skips that entry.
  state.table[std::string(kSignatureKey)] = signature(state.table, state.derived_key);
  const std::string cipher_text =
      crypto::aes256cbc_encrypt(state.table.dump(), state.cipher_key.key, state.cipher_key.iv);
  StoreWriteErrors errors;
  if (cipher_text.empty()) {
    // Nothing is written in this case, so the files on disc stay as they were, and each member is
    // given the error so that the save counts as failed.
    errors.fill("encryption failed");
  } else {
    errors = write_store_files(state.folder, cipher_text);
  }
  report_writes(errors);
  // One written member is enough for success: five errors out of six still return true.
  state.save_failing = std::ranges::all_of(errors, [](const auto& e) { return !e.empty(); });
  return !state.save_failing;
}

bool SecuredPlayerPrefs::SaveFailing() {
  return store().save_failing;
}

std::string SecuredPlayerPrefs::Sign(std::string_view text) {
  // The key stands on both sides of the text, the same frame that signature_text puts around the
  // table.
  std::string material;
  text::append_ascii(material, store().derived_key);
  text::append_ascii(material, text);
  text::append_ascii(material, store().derived_key);
  return crypto::sha1_hex(material);
}

bool SecuredPlayerPrefs::AddRestoreNote(const std::string& note) {
  auto& notes = store().restore_notes;
  if (std::ranges::find(notes, note) != notes.end()) return false;
  notes.push_back(note);
  return true;
}

std::vector<std::string> SecuredPlayerPrefs::TakeRestoreNotes() {
  // Leaves the list empty, so AddRestoreNote accepts the same text again afterwards.
  return std::exchange(store().restore_notes, {});
}

}  // namespace bv::persist

#include "src/persist/secured_player_prefs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/crypto/cipher.h"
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

const json* find_entry(std::string_view key) {
  const auto it = store().table.find(key);
  return it == store().table.end() ? nullptr : &*it;
}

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
  store() = StoreState{};
}

void SecuredPlayerPrefs::SetSecretKey(std::string_view key) {
  StoreState& state = store();
  state.derived_key = derive_store_key(key, state.device_id, state.suffix);
  state.cipher_key = store_cipher_key(state.derived_key);
  state.keyed = true;
  state.table = load_store_table(state.folder, state.derived_key, state.cipher_key);
}

bool SecuredPlayerPrefs::HasKey(std::string_view key) {
  return keyed() && find_entry(key) != nullptr;
}

int32_t SecuredPlayerPrefs::GetInt(std::string_view key, int32_t default_value) {
  if (!keyed()) return default_value;
  const json* entry = find_entry(key);
  if (entry == nullptr) return default_value;
  if (entry->is_number_integer()) return entry->get<int32_t>();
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
  if (keyed()) store().table[text::valid_utf8(key)] = text::valid_utf8(value);
}

void SecuredPlayerPrefs::Save() {
  if (!keyed()) return;
  StoreState& state = store();
  state.table[std::string(kSignatureKey)] = signature(state.table, state.derived_key);
  const std::string cipher_text =
      crypto::aes256cbc_encrypt(state.table.dump(), state.cipher_key.key, state.cipher_key.iv);
  const std::string error = cipher_text.empty()
                                ? store_file(state.folder, 0).string() + ": encryption failed"
                                : write_store_files(state.folder, cipher_text);
  if (!error.empty()) Log::error("SecuredPlayerPrefs: could not save " + error);
}

}  // namespace bv::persist

/*
 * Holds the settings as one JSON object in memory and mirrors it to a file. The constructor loads
 * the file; setters and deleters that really alter the object end in changed, which marks it dirty
 * and, unless saves are deferred, has save rewrite the whole file. The dirty mark is cleared only
 * after a successful write, so a failed change stays pending for the next save or the destructor.
 */
#include "engine/settings/settings_store.h"

#include <limits>
#include <memory>

#include "engine/log/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace bv {
namespace {

std::unique_ptr<SettingsStore>& installed() {
  static std::unique_ptr<SettingsStore> store;
  return store;
}

bool fits_int32(const nlohmann::json& v) {
  // The parser stores non-negative integers as unsigned, so they are tested first: one above the
  // int64 range would wrap to a negative number if read as signed. 4294967296 is over 2147483647
  // and fails here, while -5 goes on to the signed test.
  if (v.is_number_unsigned()) {
    return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
  }
  if (!v.is_number_integer()) return false;
  int64_t n = v.get<int64_t>();
  return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

// Same kind and value, so setting an int over a stored real or string still writes it.
bool same_setting(const nlohmann::json& a, const nlohmann::json& b) {
  // is_number_integer also holds for unsigned numbers, so a 3 parsed from the file and a signed 3
  // from set_int count as the same setting.
  bool same_kind =
      (a.is_string() && b.is_string()) || (a.is_number_integer() && b.is_number_integer());
  return same_kind && a == b;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
  load();
}

SettingsStore::~SettingsStore() {
  save_if_dirty();
}

SettingsStore& SettingsStore::get() {
  auto& store = installed();
  if (!store) store = std::make_unique<SettingsStore>(Platform::get().data_dir() / kFileName);
  return *store;
}

void SettingsStore::bind(std::filesystem::path file) {
  auto& store = installed();
  // The old store goes first so that its pending changes are on disc before the new one loads,
  // which matters when both use the same file.
  store.reset();
  store = std::make_unique<SettingsStore>(std::move(file));
}

void SettingsStore::load() {
  const files::FileRead read = files::read_regular(file_, kFileLimit);
  if (!read.bytes) {
    if (!read.error.empty()) {
      Log::error("Settings file " + file_.string() + " cannot be read (" + read.error +
                 "); starting empty");
    }
    return;
  }
  try {
    // Parsed into a local, so that a throw or a non-object leaves values_ the empty object it
    // started as. Nothing is marked dirty, and the damaged file stays on disc until a save.
    auto parsed = nlohmann::json::parse(*read.bytes);
    if (parsed.is_object()) {
      values_ = std::move(parsed);
      return;
    }
    Log::error("Settings file " + file_.string() + " is not a JSON object; starting empty");
  } catch (const nlohmann::json::exception& e) {
    Log::error("Settings file " + file_.string() + " is damaged (" + e.what() +
               "); starting empty");
  }
}

int32_t SettingsStore::get_int(const std::string& key, int32_t default_value) const {
  auto it = values_.find(key);
  return it != values_.end() && fits_int32(*it) ? it->get<int32_t>() : default_value;
}

void SettingsStore::set_int(const std::string& key, int32_t value) {
  set_value(key, value);
}

std::string SettingsStore::get_string(const std::string& key,
                                      const std::string& default_value) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_string() ? it->get<std::string>() : default_value;
}

void SettingsStore::set_string(const std::string& key, const std::string& value) {
  set_value(key, value);
}

bool SettingsStore::has_key(const std::string& key) const {
  return values_.contains(key);
}

void SettingsStore::delete_key(const std::string& key) {
  if (values_.erase(key) > 0) changed();
}

void SettingsStore::delete_all() {
  if (values_.empty()) return;
  values_ = nlohmann::json::object();
  changed();
}

bool SettingsStore::save() {
  // Strings that are not UTF-8 (server texts, say) cannot go into JSON as they are; their bad
  // bytes become U+FFFD rather than failing the save.
  std::string text = values_.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
  text += '\n';
  if (std::string err = files::write_atomic(file_, text); !err.empty()) {
    Log::error("Cannot save settings to " + file_.string() + ": " + err);
    return false;
  }
  dirty_ = false;
  return true;
}

void SettingsStore::set_value(const std::string& key, nlohmann::json value) {
  auto it = values_.find(key);
  if (it != values_.end() && same_setting(*it, value)) return;
  values_[key] = std::move(value);
  changed();
}

void SettingsStore::changed() {
  // Set before saving, so that a failed write leaves the mark in place.
  dirty_ = true;
  if (!deferred_) save();
}

}  // namespace bv

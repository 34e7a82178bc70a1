#pragma once
// The engine's plain settings store: per-application integer and string settings (choices,
// volumes, view, statistics) kept in memory and in one JSON object file. Integers and strings are
// distinct kinds: reading a key as the other kind gives the caller's default. Members of other
// kinds found in the file are kept and written back untouched. Main thread only.
//
// Saving: by default every call that changes the store (set_*, delete_*) writes the file at once,
// atomically and durably (files::write_atomic), so the change has reached the disc when the call
// returns; setting a key to the value it already has writes nothing. One write costs about a
// millisecond (mostly fsync), so code that sets several keys together holds a Batch: the changes
// are written once, when it ends. A whole run (the simulator) can switch to deferred saves: changes
// then only mark the store dirty until save_if_dirty() writes them. Write errors are logged with
// the path and reason, never thrown; the store stays dirty and the next save tries again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace bv {

class SettingsStore {
 public:
  static constexpr const char* kFileName = "settings.json";

  // Far above any real settings file; a larger one counts as damaged.
  static constexpr size_t kFileLimit = 1 << 20;

  // Loads `file`. A missing file is an empty store; a damaged one (not JSON, not an object, not a
  // regular file, larger than kFileLimit) is logged with its path and replaced by an empty store
  // on the next save.
  explicit SettingsStore(std::filesystem::path file);
  // Writes pending deferred changes.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The process-wide store, bound on first use to kFileName in Platform's data folder.
  static SettingsStore& get();
  // Rebinds the process-wide store to `file` (loading it); the previous store saves what it has
  // pending first. References taken from get() before the call dangle afterwards.
  static void bind(std::filesystem::path file);

  int32_t get_int(const std::string& key, int32_t default_value = 0) const;
  void set_int(const std::string& key, int32_t value);
  std::string get_string(const std::string& key, const std::string& default_value = "") const;
  void set_string(const std::string& key, const std::string& value);
  bool has_key(const std::string& key) const;
  void delete_key(const std::string& key);
  void delete_all();

  // Writes the file now, whether dirty or not. Returns false (and logs) when the write failed.
  bool save();
  bool save_if_dirty() { return !dirty_ || save(); }
  void set_deferred_saves(bool deferred) { deferred_ = deferred; }
  bool deferred_saves() const { return deferred_; }

  // The changes made while it lives become one write at its end. In a store that already defers
  // saves it changes nothing: whoever deferred them saves.
  class Batch {
   public:
    explicit Batch(SettingsStore& store) : store_(store), was_deferred_(store.deferred_) {
      store_.deferred_ = true;
    }
    ~Batch() {
      if (was_deferred_) return;
      store_.deferred_ = false;
      store_.save_if_dirty();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SettingsStore& store_;
    bool was_deferred_;
  };
  bool dirty() const { return dirty_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void load();
  void set_value(const std::string& key, nlohmann::json value);
  void changed();

  std::filesystem::path file_;
  nlohmann::json values_ = nlohmann::json::object();
  bool dirty_ = false;
  bool deferred_ = false;
};

}  // namespace bv

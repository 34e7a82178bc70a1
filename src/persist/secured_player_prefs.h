#pragma once
// SecuredPlayerPrefs: the game's store for everything that matters to the player's money and
// progress. All entries live in memory; Save() writes them as one JSON object, signed and
// AES-256-CBC encrypted, to "SecuredPlayerPrefs.json" in the configured folder and to its five
// backups (see store_files.h). Loading takes the newest of those files that decrypts, parses and
// carries a valid signature (see store_load.h, and signature.h: its key order is part of the file
// format).
// The keys depend on the game's secret and the device identifier, so a file is only readable on
// the device that wrote it. Failures are logged to bv::Log, never thrown. Main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "src/persist/store_defaults.h"

namespace bv::persist {

class SecuredPlayerPrefs {
 public:
  // Engine set-up, before SetSecretKey: the folder that holds the file set (the working directory
  // while none is given), the device's unique identifier and the key derivation's suffix
  // (settings "device_id" and "store_suffix"). Takes effect at the next SetSecretKey.
  static void Configure(std::filesystem::path folder, std::string device_id,
                        std::string suffix = std::string(kDefaultStoreSuffix));
  // Forgets everything: entries, key and configuration. The store is unkeyed again.
  static void Reset();

  // Derives the key from the secret (setting "store_secret") and reloads the table from disc;
  // entries set since the last Save are dropped. Must come before every other call below.
  static void SetSecretKey(std::string_view key);

  static bool HasKey(std::string_view key);
  // Integers as they are; reals cut towards zero and clamped to the int32 range; any other
  // kind logs an error and gives the default.
  static int32_t GetInt(std::string_view key, int32_t default_value);
  static void SetInt(std::string_view key, int32_t value);
  // Strings as they are; any other kind logs an error and gives the default.
  static std::string GetString(std::string_view key, std::string_view default_value);
  // Invalid UTF-8 in keys and strings is stored with U+FFFD in its place.
  static void SetString(std::string_view key, std::string_view value);

  // Signs, encrypts and writes the file set; nothing reaches the disc without it. A member that
  // cannot be written is logged with the path and the reason when it starts failing (and again
  // when it works again) and leaves the file on disc readable; the others are still written.
  // Returns whether any member was written, which the game needs before it takes a stake.
  static bool Save();
  // The last Save wrote nothing: what is in memory would be lost by a restart.
  static bool SaveFailing();

  // A digest of `text` under the store's key material, for values kept outside the store (its
  // plain copies) that must not be believed unless this device's store wrote them.
  static std::string Sign(std::string_view text);

  // What the loads since the last Reset restored, and from where ("SAVE RESTORED FROM BACKUP 2"),
  // each once; the log has said it with the paths. Others (the meters' plain copies) add theirs.
  // False when the note is there already.
  static bool AddRestoreNote(const std::string& note);
  static std::vector<std::string> TakeRestoreNotes();
};

}  // namespace bv::persist

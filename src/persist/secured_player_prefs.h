#pragma once
// SecuredPlayerPrefs: the game's store for everything that matters to the player's money and
// progress. All entries live in memory; Save() writes them as one JSON object, signed and
// AES-256-CBC encrypted, to "SecuredPlayerPrefs.json" in the configured folder and to its five
// backups (see store_files.h). Loading takes the first of those files that decrypts, parses and
// carries a valid signature (see signature.h; its key order is part of the file format).
// The keys depend on the game's secret and the device identifier, so a file is only readable on
// the device that wrote it. Failures are logged to bv::Log, never thrown. Main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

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

  // Signs, encrypts and writes the file set; nothing reaches the disc without it. A failure is
  // logged with the path and the reason and leaves the files on disc readable.
  static void Save();
};

}  // namespace bv::persist

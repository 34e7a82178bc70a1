#pragma once
// A configured store in a temporary folder, with helpers to restart the game and to read or
// forge the files the way the store encodes them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/crypto/cipher.h"
#include "engine/platform/files.h"
#include "engine/testing/testing.h"
#include "src/persist/secured_player_prefs.h"
#include "src/persist/store_files.h"
#include "src/persist/store_key.h"

namespace bv::persist {

class StoreTest : public ::testing::Test {
 protected:
  static constexpr std::string_view kSecret = "TestSecret0123456789a";
  static constexpr std::string_view kDevice = "device-4f1c-77";
  static constexpr std::string_view kSuffix = "sfx-T01";

  void SetUp() override { restart(); }
  void TearDown() override { SecuredPlayerPrefs::Reset(); }

  // A new run of the game on the same folder: all static state gone, then keyed and loaded.
  void restart(std::string_view device = kDevice, std::string_view secret = kSecret) {
    SecuredPlayerPrefs::Reset();
    SecuredPlayerPrefs::Configure(dir.path(), std::string(device), std::string(kSuffix));
    SecuredPlayerPrefs::SetSecretKey(secret);
  }

  std::filesystem::path file(int backup) const { return store_file(dir.path(), backup); }
  std::string bytes(int backup) const { return files::read_all(file(backup)).value_or(""); }

  static std::string derived_key() { return derive_store_key(kSecret, kDevice, kSuffix); }

  nlohmann::json decrypt(int backup) const {
    const StoreCipherKey k = store_cipher_key(derived_key());
    return nlohmann::json::parse(crypto::aes256cbc_decrypt(bytes(backup), k.key, k.iv).value());
  }

  void write_encrypted(int backup, const nlohmann::json& object) const {
    const StoreCipherKey k = store_cipher_key(derived_key());
    ASSERT_EQ(
        files::write_atomic(file(backup), crypto::aes256cbc_encrypt(object.dump(), k.key, k.iv)),
        "");
  }

  bv::testing::TempDir dir;
};

}  // namespace bv::persist

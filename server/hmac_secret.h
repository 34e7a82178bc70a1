#pragma once
// The hmac protocol's secrets when the settings give none (the game's key, the devices' master
// key): made at first start (32 random bytes as 64 hex digits) and kept in a file readable by its
// owner only, so that later starts use the same one and the operator gives the game's key to the
// game once. Neither is ever logged: the log names the file.
#include <filesystem>
#include <string>

namespace bv::server {

struct StoredSecret {
  std::string secret;
  bool made = false;  // true at the start that made it: the one time it is shown
};

// Throws std::runtime_error when the file can be neither read nor written.
StoredSecret stored_secret(const std::filesystem::path& file);
// The files beside the database.
std::filesystem::path hmac_secret_file(const std::filesystem::path& db);
std::filesystem::path device_master_key_file(const std::filesystem::path& db);

}  // namespace bv::server

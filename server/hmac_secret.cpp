/*
 * Reads a secret from the first line of its file, or makes one and returns it only once it is
 * written and synced. The two path functions append a suffix to the database's whole name, so
 * game.db gives game.db.hmac-secret.
 */
#include "server/hmac_secret.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "engine/crypto/digest.h"

namespace bv::server {

StoredSecret stored_secret(const std::filesystem::path& file) {
  std::ifstream existing(file);
  std::string secret;
  // A first line under 32 characters counts as no secret: a new one is made and replaces the
  // file's content.
  if (existing && std::getline(existing, secret) && secret.size() >= 32) return {secret, false};

  secret = crypto::to_hex(crypto::random_bytes(32));
  // Created with owner-only access from the start, never readable by others even for a moment.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  std::string line = secret + "\n";
  bool written =
      fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  if (fd >= 0 && (::fsync(fd) != 0 || ::close(fd) != 0)) written = false;
  if (!written) throw std::runtime_error("cannot write a new secret to " + file.string());
  return {secret, true};
}

std::filesystem::path hmac_secret_file(const std::filesystem::path& db) {
  return std::filesystem::path(db.string() + ".hmac-secret");
}

std::filesystem::path device_master_key_file(const std::filesystem::path& db) {
  return std::filesystem::path(db.string() + ".device-master-key");
}

}  // namespace bv::server

#pragma once
// The game server inside another process: the pot bank and the score table on one SQLite file,
// behind the same settings, storage, writer, post checks and routes as brightvault-server, but
// answered by a call instead of over a socket. The game runs one when no server_url is set, so
// a machine without a server still has its own progressive pots and global table.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/protocol.h"

namespace bv::server {

class LocalServer {
 public:
  // `settings` are brightvault-server's own keys and values ("db", "protocol", "hmac_secret",
  // "pot_win_chance", ...); `seed` seeds the pot draws, so a seeded game is repeatable. Throws
  // std::runtime_error naming the problem when the settings or the database cannot be used.
  LocalServer(const std::vector<std::pair<std::string, std::string>>& settings, std::uint64_t seed);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // One form post to `target` (path and query) with its encoded `body`, answered as the
  // server's routes answer it. Blocks until the writer has committed what it changes; safe
  // from several threads.
  Reply post(const std::string& target, const std::string& body);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace bv::server

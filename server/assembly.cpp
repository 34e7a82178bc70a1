#include "server/assembly.h"

#include <chrono>

#include "server/device_keys.h"

namespace bv::server {

std::int64_t unix_now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

Database prepared_database(const ServerOptions& options) {
  Database db = open_database(options.db, options.db_connections);
  db.writes->prepare_pots(options.pot_seeds, options.pot_rules.share_millionths);
  return db;
}

PotAskRules earned_asks(const ServerOptions& options) {
  if (options.protocol == Protocol::Hmac) return options.pot_asks;
  return {0, 0};
}

PostCheck check_for(const ServerOptions& options, const char* path, ReplayGuard& replays,
                    PostCheck md5_check) {
  if (options.protocol == Protocol::Md5) return md5_check;
  return hmac_check(path, device_signing_key(options.device_master_key), replays, unix_now);
}

}  // namespace bv::server

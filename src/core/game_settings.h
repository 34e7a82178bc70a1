#pragma once
// Game settings that come from the configuration (keys "store_secret", "store_suffix",
// "device_id", "server_url", "pot_secret", "score_secret", "server_protocol", "hmac_secret",
// "hmac_secret_file", "server_ca_file", "math_variant"); the front end fills them in before
// the start-up scene is built. The secrets are never logged.
#include <string>
#include <string_view>

#include "src/persist/store_defaults.h"

namespace bv::game {

struct GameSettings {
  static constexpr const char* kDefaultPotSecret = "27183";
  static constexpr const char* kDefaultScoreSecret = "31416";
  static constexpr const char* kDefaultServerProtocol = "hmac";
  // server_url while the game answers the pots and scores itself (no server is set): the
  // machine's own pots and global table, served in this process.
  static constexpr const char* kLocalServerUrl = "local://machine";

  static inline std::string store_secret{persist::kDefaultStoreSecret};
  // The game server's address ("https://host:port"), kLocalServerUrl, or empty: the pots stay
  // offline.
  static inline std::string server_url;
  // The secret the pot requests are signed with, shared with the server.
  static inline std::string pot_secret{kDefaultPotSecret};
  // The secret the score posts are signed with under "md5", shared with the server.
  static inline std::string score_secret{kDefaultScoreSecret};
  // How the pot and score posts are signed: "md5" (the original digests) or "hmac".
  static inline std::string server_protocol{kDefaultServerProtocol};
  // The server's hmac_secret, for "hmac".
  static inline std::string hmac_secret;
  // The return variant new games are played with (rules/math_variant.h); a game in progress
  // keeps the one it began with.
  static inline std::string math_variant{"default"};

  static bool local_server() { return server_url == kLocalServerUrl; }
  // The address of a script on the game server, or empty while the game stays offline.
  static std::string server_script(std::string_view path);
  // Why the game stays offline ("" when it does not): no server, or no secret to sign with.
  static std::string offline_reason();
};

}  // namespace bv::game

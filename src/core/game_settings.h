#pragma once
// Game settings that come from the configuration (keys "store_secret", "store_suffix",
// "device_id", "server_url", "pot_secret", "score_secret", "server_protocol", "hmac_secret",
// "server_ca_file"); the front end fills them in before
// the start-up scene is built. The secrets are never logged.
#include <string>

#include "src/persist/store_defaults.h"

namespace bv::game {

struct GameSettings {
  static constexpr const char* kDefaultPotSecret = "27183";
  static constexpr const char* kDefaultScoreSecret = "31416";
  static constexpr const char* kDefaultServerProtocol = "md5";

  static inline std::string store_secret{persist::kDefaultStoreSecret};
  // The game server's address ("https://host:port"); empty: the pots stay offline.
  static inline std::string server_url;
  // The secret the pot requests are signed with, shared with the server.
  static inline std::string pot_secret{kDefaultPotSecret};
  // The secret the score posts are signed with under "md5", shared with the server.
  static inline std::string score_secret{kDefaultScoreSecret};
  // How the pot and score posts are signed: "md5" (the original digests) or "hmac".
  static inline std::string server_protocol{kDefaultServerProtocol};
  // The server's hmac_secret, for "hmac".
  static inline std::string hmac_secret;
};

}  // namespace bv::game

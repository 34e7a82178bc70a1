#include "src/core/game_settings.h"

namespace bv::game {

std::string GameSettings::offline_reason() {
  if (server_url.empty()) return "no game server is set (server_url)";
  // The signed protocol cannot sign without the secret; the digests would be refused anyway.
  if (server_protocol == "hmac" && hmac_secret.empty())
    return "server_protocol hmac needs the server's hmac_secret (or hmac_secret_file)";
  return "";
}

std::string GameSettings::server_script(std::string_view path) {
  if (!offline_reason().empty()) return "";
  std::string base = server_url;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + std::string(path);
}

}  // namespace bv::game

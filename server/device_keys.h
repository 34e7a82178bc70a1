#pragma once
// Per-device keys under the hmac protocol. The game's key (hmac_secret) is in every installed
// game, so it may only register a device: the reply is the device's own key, which the server
// derives from its master key and the device id, so checking a later post needs no lookup and
// one device's key cannot sign for another. Registration is limited per remote address, and
// every pot and score post must be signed with the key of the device it names.
#include <string>
#include <string_view>

#include "server/post_check.h"
#include "server/protocol.h"
#include "server/rate_limiter.h"

namespace bv::server {

// 64 hex digits of HMAC-SHA256 with the master key over the device id.
std::string device_key(std::string_view master, std::string_view device);

// The key a pot or score post must be signed with: that of its "uniquedevice" (none without).
SigningKey device_signing_key(std::string master);

class DeviceRegistration {
 public:
  // `game_check` checks the registration's signature with the game's key.
  DeviceRegistration(std::string master, PostCheck game_check, int per_hour);

  // "OK," and the device's key, for a post with "uniquedevice" signed with the game's key.
  Reply handle(const Fields& fields, const std::string& remote_address);

 private:
  std::string master_;
  PostCheck game_check_;
  RateLimiter per_address_;
};

}  // namespace bv::server

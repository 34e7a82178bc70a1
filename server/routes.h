#pragma once
// The HTTP face of the server: the game's three scripts and the device registration under their
// paths, the size bound of form fields and the per-address rate limit.
#include <cstddef>

#include "server/device_keys.h"
#include "server/pot_service.h"
#include "server/rate_limiter.h"
#include "server/router.h"
#include "server/score_service.h"

namespace bv::server {

inline constexpr const char* kPotPath = "/game_images/Brightvault/PHP/PotAccess2.php";
inline constexpr const char* kPostScorePath = "/game_images/Brightvault/PHP/postScore2.php";
inline constexpr const char* kTablePath = "/game_images/Brightvault/PHP/getHighscore2.php";
// Under the hmac protocol only.
inline constexpr const char* kRegisterPath = "/game_images/Brightvault/PHP/registerDevice.php";

struct Services {
  PotService& pots;
  ScoreService& scores;
  DeviceRegistration& registration;
  Protocol protocol;
  RateLimiter& limiter;
  std::size_t max_field_bytes;
};

void install_routes(Router& router, Services services);

}  // namespace bv::server

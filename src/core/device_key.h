#pragma once
// The device's own key for the game server's signed protocol. The game's key (hmac_secret) may
// only register the device; the server answers "OK," and a key of this device's own, kept in
// the secured store for that server and used for every later pot and score post. Registration
// happens at the first post that needs the key; one at a time, shared by every waiting post.
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/http/http_request.h"

namespace bv::game {

inline constexpr std::string_view kRegisterPath = "/game_images/Brightvault/PHP/registerDevice.php";

class DeviceKey {
 public:
  // The stored key for the configured server, or empty.
  static std::string Get();
  // Registers when no key is stored; ends when the key is there or the registration failed
  // (Get() is then still empty and the post goes out to be refused like any unsigned one).
  static Routine Ensure();
  // A post was refused as badly signed (the server's keys may have changed): the next post
  // registers again.
  static void Forget();

  // The key of a registration's reply "OK,<64 hex digits>", or empty.
  static std::string FromReply(std::string_view text);

  static void reset() { pending_.reset(); }
  static inline const StaticReset registered_reset{&reset};

 private:
  static inline std::shared_ptr<HttpRequest> pending_;
};

}  // namespace bv::game

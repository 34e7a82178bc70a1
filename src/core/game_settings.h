#pragma once
// Game settings that come from the configuration (keys "store_secret", "store_suffix",
// "device_id"); the front end fills them in before the start-up scene is built. Never logged.
#include <string>

#include "src/persist/store_defaults.h"

namespace bv::game {

struct GameSettings {
  static inline std::string store_secret{persist::kDefaultStoreSecret};
};

}  // namespace bv::game

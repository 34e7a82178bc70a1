#pragma once
// Default values of the store's settings "store_secret" and "store_suffix". The app reads the
// settings and falls back to these; a build for release overrides them in its configuration.
// Neither value may ever be logged: together with the device identifier they make the store key.
#include <string_view>

namespace bv::persist {

// The secret the start-up code passes to SecuredPlayerPrefs::SetSecretKey (21 letters and digits).
inline constexpr std::string_view kDefaultStoreSecret = "Q7vR2mK9tB4xW8nL3pZ6c";
// The fixed suffix appended to secret and device identifier in the key derivation (7 chars).
inline constexpr std::string_view kDefaultStoreSuffix = "Hv5sJ1e";

static_assert(kDefaultStoreSecret.size() == 21);
static_assert(kDefaultStoreSuffix.size() == 7);

}  // namespace bv::persist

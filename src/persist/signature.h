#pragma once
// The store's signature: SHA-1, as 40 lower-case hex characters, of the ASCII text
//   derived key, then for each entry except the signature itself: key and value text,
//   then the derived key again.
// Entries are taken in ordinal byte order of their UTF-8 keys (the order of the table, which is
// also code-point order). A file can only be verified with the order that signed it, so this
// order is part of the file format and must never change.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace bv::persist {

inline constexpr std::string_view kSignatureKey = "secured-player-prefs-signature";

// Value texts: integers in decimal, reals in shortest round-trip form, strings as they are,
// booleans "True" / "False", lists "[" elements joined by ", " "]", nested objects as compact
// JSON, null as nothing.
std::string signature_text(const nlohmann::json& table, std::string_view derived_key);
std::string signature(const nlohmann::json& table, std::string_view derived_key);

}  // namespace bv::persist

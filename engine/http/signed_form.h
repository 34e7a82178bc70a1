#pragma once
// Signing a post for a game server that speaks the signed protocol: the form gets "time" (Unix
// seconds), "nonce" (random, never reused) and "hash" (crypto::sign_fields over the path and
// every field). The server refuses a post whose time is far from its own or whose signature it
// has seen before, so a captured post cannot be sent again.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/http/form.h"

namespace bv {

// 128 random bits as 32 hex digits.
std::string make_nonce();

// `fields` with time, nonce and hash added; the fields keep their order. `path` is the script's
// path without any query ("/…/postScore2.php" for a post to "…/postScore2.php?").
FormFields signed_form(std::string_view path, FormFields fields, std::string_view secret,
                       std::int64_t unix_time, std::string_view nonce);
// The same with the clock's time and a fresh nonce.
FormFields signed_form(std::string_view path, FormFields fields, std::string_view secret);

}  // namespace bv

#pragma once
// The MD5 signatures of the game's posts. The pot script signs the ASCII form of its text (the
// game's, from text::to_ascii), the score script the UTF-8 bytes; both append the shared secret
// and send 32 lower-case hexadecimal digits.
#include <string>
#include <string_view>

namespace bv::server {

std::string pot_signature(std::string_view cmd, std::string_view mode, std::string_view par,
                          std::string_view pari, std::string_view name, std::string_view secret);
std::string score_signature(std::string_view name, std::string_view score, std::string_view score2,
                            std::string_view device, std::string_view cmd, std::string_view secret);

// Compares in constant time. Digests are lower-case hex: a digest in another case is not the same.
bool signature_matches(std::string_view expected, std::string_view given);

}  // namespace bv::server

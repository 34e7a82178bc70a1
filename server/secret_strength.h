#pragma once
// Whether a long shared secret is hard enough to guess: an estimate of its entropy from the
// spread of its characters, so that "aaaa…" or "abab…" is refused however long it is.
#include <string>
#include <string_view>

namespace bv::server {

// 32 random hex digits estimate to about 105 bits, and hardly ever below 90.
inline constexpr double kLeastSecretBits = 80;

// The characters' empirical entropy in bits, times the length.
double estimated_bits(std::string_view secret);

// Empty when `secret` is empty or strong enough; else what is wrong, for the setting's error.
std::string secret_problem(std::string_view secret);

}  // namespace bv::server

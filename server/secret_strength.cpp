/*
 * Counts how often each byte value occurs, estimates entropy from that spread, and turns too low
 * an estimate into an error text.
 */
#include "server/secret_strength.h"

#include <array>
#include <cmath>

namespace bv::server {

double estimated_bits(std::string_view secret) {
  std::array<std::size_t, 256> counts{};
  for (unsigned char c : secret) ++counts[c];
  double bits = 0;
  const double length = static_cast<double>(secret.size());
  for (std::size_t count : counts) {
    // The logarithm of 0 is minus infinity, and 0 times that is NaN, which would spoil the sum.
    if (count == 0) continue;
    const double share = static_cast<double>(count) / length;
    // 16 "a" and 16 "b" have shares of one half, so each adds 16 bits, 32 in all; 32 equal
    // characters add 0.
    bits -= static_cast<double>(count) * std::log2(share);
  }
  return bits;
}

std::string secret_problem(std::string_view secret) {
  if (secret.empty()) return "";
  if (secret.size() < 32) return "at least 32 characters, or empty";
  const double bits = estimated_bits(secret);
  if (bits >= kLeastSecretBits) return "";
  return "a secret hard to guess (this one has about " + std::to_string(std::lround(bits)) +
         " bits of entropy, at least " + std::to_string(std::lround(kLeastSecretBits)) +
         " are needed: 64 random hex digits, such as from openssl rand -hex 32)";
}

}  // namespace bv::server

/*
 * Builds the checks a form post must pass, each a closure owning its secret or key function. A
 * check returns either a refusal to send back or no reply, meaning accepted; the HMAC one then
 * also hands on the post's time, key and window start.
 */
#include "server/post_check.h"

#include <limits>

#include "engine/crypto/signed_fields.h"
#include "server/signature.h"

namespace bv::server {
namespace {

bool valid_nonce(std::string_view nonce) {
  if (nonce.size() < 16 || nonce.size() > 64) return false;
  for (char c : nonce) {
    bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                   c == '-' || c == '_';
    if (!allowed) return false;
  }
  return true;
}

// 64 bits of the signature.
std::uint64_t key_of(const std::string& hex_signature) {
  // Takes the first 16 hex digits; std::stoull throws on text that does not start with a number,
  // so this is given the computed signature, not the client's.
  return std::stoull(hex_signature.substr(0, 16), nullptr, 16);
}

CheckedPost refuse(Reply reply) {
  return {std::move(reply), std::nullopt};
}

}  // namespace

SigningKey fixed_key(std::string secret) {
  return [secret = std::move(secret)](const Fields&) { return secret; };
}

// The order matters: the replay guard is asked only after the signature matches, so a wrongly
// signed post leaves no trace in it. `guard` is kept by reference and must outlive the check.
PostCheck hmac_check(std::string path, SigningKey key, ReplayGuard& guard,
                     std::function<std::int64_t()> now) {
  return [path = std::move(path), key = std::move(key), &guard,
          now = std::move(now)](const Fields& fields) -> CheckedPost {
    auto required = require_fields<3>(fields, {"time", "nonce", "hash"});
    if (!required.value) return refuse(required.error);
    const auto& [time, nonce, hash] = *required.value;
    // Half the int64 range leaves room to add or subtract an ordinary clock reading without
    // overflow.
    auto post_time = parse_decimal(time, std::numeric_limits<std::int64_t>::max() / 2);
    if (!post_time || !valid_nonce(nonce)) return refuse(error_reply(400, "bad time or nonce"));
    const std::string secret = key(fields);
    // An empty secret is the key function's sign that it found none for these fields; signing must
    // not go on with it.
    if (secret.empty()) return refuse(error_reply(400, "missing field uniquedevice"));
    std::string expected = crypto::sign_fields(secret, path, fields);
    if (!signature_matches(expected, hash)) return refuse(error_reply(403, "bad signature"));
    // Read once, so the window start, the verdict and the time in the reply agree.
    std::int64_t clock = now();
    const SignedPost post{key_of(expected), *post_time, guard.window_start(clock)};
    switch (guard.admit(post.time, post.key, clock)) {
      case ReplayGuard::Verdict::Fresh:
        return {std::nullopt, post};
      case ReplayGuard::Verdict::Stale:
        // The server's time lets a client with a wrong clock correct it.
        return refuse(error_reply(403, "stale time, server time " + std::to_string(clock)));
      case ReplayGuard::Verdict::Replayed:
        break;
    }
    return refuse(replayed_reply());
  };
}

Reply replayed_reply() {
  return error_reply(403, "replayed");
}

PostCheck md5_pot_check(std::string secret) {
  return [secret = std::move(secret)](const Fields& fields) -> CheckedPost {
    auto required = require_fields<6>(fields, {"CMD", "MODE", "PAR", "PARI", "NAME", "hash"});
    if (!required.value) return refuse(required.error);
    const auto& [cmd, mode, par, pari, name, hash] = *required.value;
    if (!signature_matches(pot_signature(cmd, mode, par, pari, name, secret), hash)) {
      return refuse(error_reply(403, "bad signature"));
    }
    // An empty result means accepted; these fields carry no time or nonce, so there is no
    // SignedPost.
    return {};
  };
}

PostCheck md5_score_check(std::string secret) {
  return [secret = std::move(secret)](const Fields& fields) -> CheckedPost {
    auto required =
        require_fields<6>(fields, {"name", "score", "score2", "uniquedevice", "cmd", "hash"});
    if (!required.value) return refuse(required.error);
    // These names bind by position and must keep the order of the list above, or the signature
    // would cover swapped values.
    const auto& [name, score, score2, device, cmd, hash] = *required.value;
    if (!signature_matches(score_signature(name, score, score2, device, cmd, secret), hash)) {
      return refuse(error_reply(403, "bad signature"));
    }
    return {};
  };
}

}  // namespace bv::server

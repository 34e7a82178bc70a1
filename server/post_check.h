#pragma once
// Who may post: every signed post is checked before anything else reads it. Under the signed
// protocol (the default) that is the HMAC over the path and every field, with the post's time
// and nonce checked against the replay window; under the md5 protocol, for clients that speak
// only the original scripts, the MD5 digest of each script.
#include <functional>
#include <optional>
#include <string>

#include "server/protocol.h"
#include "server/replay_guard.h"

namespace bv::server {

enum class Protocol { Hmac, Md5 };

// The longest field the hmac protocol itself sends: the signature's hex digits (the nonce's
// are at most as many).
inline constexpr std::size_t kHmacFieldBytes = 64;

struct CheckedPost {
  std::optional<Reply> refused;    // the refusal, or nothing when the post may go on
  std::optional<SignedPost> post;  // a signed post, to be noted by the job that writes it
};
using PostCheck = std::function<CheckedPost(const Fields&)>;

// The reply to a post that the database has seen before.
Reply replayed_reply();

// The key a post is signed with; empty when the post names no device to take it from.
using SigningKey = std::function<std::string(const Fields&)>;
SigningKey fixed_key(std::string secret);

// `now` gives the Unix time in seconds. A post whose key is empty gets 400.
PostCheck hmac_check(std::string path, SigningKey key, ReplayGuard& guard,
                     std::function<std::int64_t()> now);
PostCheck md5_pot_check(std::string secret);
PostCheck md5_score_check(std::string secret);

}  // namespace bv::server

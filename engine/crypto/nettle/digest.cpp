// The browser build's digest.h, on nettle; random bytes from the browser's
// crypto.getRandomValues through getentropy.
#include "engine/crypto/digest.h"

#include <nettle/hmac.h>
#include <nettle/md5.h>
#include <nettle/sha1.h>
#include <nettle/sha2.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace bv::crypto {
namespace {

const uint8_t* bytes(std::string_view s) {
  return reinterpret_cast<const uint8_t*>(s.data());
}

// Runs init, update and final on a local context. Size sets both the string's length and the
// digest bytes requested, so it must belong to the same algorithm as the three functions, which
// template arguments alone do not enforce.
template <typename Ctx, size_t Size>
std::string digest(void (*init)(Ctx*), void (*update)(Ctx*, size_t, const uint8_t*),
                   void (*final)(Ctx*, size_t, uint8_t*), std::string_view data) {
  Ctx ctx;
  init(&ctx);
  update(&ctx, data.size(), bytes(data));
  std::string out(Size, '\0');
  final(&ctx, Size, reinterpret_cast<uint8_t*>(out.data()));
  return out;
}

}  // namespace

std::string md5(std::string_view data) {
  return digest<md5_ctx, MD5_DIGEST_SIZE>(md5_init, md5_update, md5_digest, data);
}
std::string sha1(std::string_view data) {
  return digest<sha1_ctx, SHA1_DIGEST_SIZE>(sha1_init, sha1_update, sha1_digest, data);
}

std::string hmac_sha256(std::string_view key, std::string_view data) {
  hmac_sha256_ctx ctx;
  // The key must be set before any data, as it starts the inner hash; a key longer than the
  // 64-byte block is hashed down first.
  hmac_sha256_set_key(&ctx, key.size(), bytes(key));
  hmac_sha256_update(&ctx, data.size(), bytes(data));
  std::string out(SHA256_DIGEST_SIZE, '\0');
  hmac_sha256_digest(&ctx, SHA256_DIGEST_SIZE, reinterpret_cast<uint8_t*>(out.data()));
  return out;
}

std::string random_bytes(std::size_t count) {
  std::string out(count, '\0');
  constexpr size_t kMostPerCall = 256;  // getentropy's limit
  // A count of 300 takes two calls, for 256 and then 44 bytes; zero makes no call.
  for (size_t done = 0; done < count; done += kMostPerCall) {
    // Failure in a later call throws too, so bytes still at zero are not returned as random.
    if (getentropy(out.data() + done, std::min(kMostPerCall, count - done)) != 0) {
      throw std::runtime_error("no random bytes");
    }
  }
  return out;
}

}  // namespace bv::crypto

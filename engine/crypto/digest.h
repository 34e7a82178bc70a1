#pragma once
// Message digests and HMAC (OpenSSL). Raw bytes in, raw digest or lower-case hex out.
#include <string>
#include <string_view>

namespace bv::crypto {

std::string md5(std::string_view data);                                // 16 raw bytes
std::string sha1(std::string_view data);                               // 20 raw bytes
std::string hmac_sha256(std::string_view key, std::string_view data);  // 32 raw bytes
std::string to_hex(std::string_view bytes);
// `count` bytes from the system's cryptographic random source.
std::string random_bytes(std::size_t count);
inline std::string md5_hex(std::string_view data) {
  return to_hex(md5(data));
}
inline std::string hmac_sha256_hex(std::string_view key, std::string_view data) {
  return to_hex(hmac_sha256(key, data));
}
inline std::string sha1_hex(std::string_view data) {
  return to_hex(sha1(data));
}

}  // namespace bv::crypto

#pragma once
// Message digests (OpenSSL EVP). Raw bytes in, raw digest or lower-case hex out.
#include <string>
#include <string_view>

namespace bv::crypto {

std::string md5(std::string_view data);   // 16 raw bytes
std::string sha1(std::string_view data);  // 20 raw bytes
std::string to_hex(std::string_view bytes);
inline std::string md5_hex(std::string_view data) {
  return to_hex(md5(data));
}
inline std::string sha1_hex(std::string_view data) {
  return to_hex(sha1(data));
}

}  // namespace bv::crypto

/*
 * Writes each byte as two lower-case hex digits, high half first: 0x0a becomes "0a".
 */
#include "engine/crypto/digest.h"

namespace bv::crypto {

std::string to_hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // Unsigned, because a negative char would shift to a negative index.
  for (unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

}  // namespace bv::crypto

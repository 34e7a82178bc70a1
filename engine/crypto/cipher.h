#pragma once
// AES-256-CBC with PKCS#7 padding (OpenSSL EVP). Key is 32 bytes, IV 16 bytes.
#include <optional>
#include <string>
#include <string_view>

namespace bv::crypto {

std::string aes256cbc_encrypt(std::string_view plain, std::string_view key32,
                              std::string_view iv16);
// Empty optional when the key is wrong, the padding is bad or the length is not whole blocks.
std::optional<std::string> aes256cbc_decrypt(std::string_view cipher, std::string_view key32,
                                             std::string_view iv16);

// Standard Base64 (with padding); decoding returns nothing on malformed input.
std::string base64_encode(std::string_view bytes);
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace bv::crypto

// The browser build's cipher.h, on nettle (OpenSSL is not built for it): the same AES-256-CBC
// with PKCS#7 padding and the same Base64.
#include "engine/crypto/cipher.h"

#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>

#include <cstdint>

namespace bv::crypto {
namespace {

uint8_t* bytes(std::string& s) {
  return reinterpret_cast<uint8_t*>(s.data());
}
const uint8_t* bytes(std::string_view s) {
  return reinterpret_cast<const uint8_t*>(s.data());
}

}  // namespace

std::string aes256cbc_encrypt(std::string_view plain, std::string_view key32,
                              std::string_view iv16) {
  // Nettle takes bare pointers and reads fixed lengths of key and IV, so wrong sizes must stop
  // here. The empty result stands apart from real output, which is at least one block.
  if (key32.size() != AES256_KEY_SIZE || iv16.size() != AES_BLOCK_SIZE) return {};
  // Ranges from 1 to 16: 11 bytes get five bytes of value 5, and exactly 16 bytes get a whole
  // extra block, so there is padding to remove in every case.
  const size_t pad = AES_BLOCK_SIZE - plain.size() % AES_BLOCK_SIZE;
  std::string padded(plain);
  padded.append(pad, static_cast<char>(pad));
  aes256_ctx ctx;
  aes256_set_encrypt_key(&ctx, bytes(key32));
  // Nettle updates the IV in place as it chains blocks, so it needs a writable copy.
  std::string iv(iv16);
  std::string out(padded.size(), '\0');
  cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(aes256_encrypt), AES_BLOCK_SIZE,
              bytes(iv), padded.size(), bytes(out), bytes(std::string_view(padded)));
  return out;
}

std::optional<std::string> aes256cbc_decrypt(std::string_view cipher, std::string_view key32,
                                             std::string_view iv16) {
  // Empty input is refused as well: padded output has at least one block, and out.back() below
  // needs a byte.
  if (key32.size() != AES256_KEY_SIZE || iv16.size() != AES_BLOCK_SIZE || cipher.empty() ||
      cipher.size() % AES_BLOCK_SIZE != 0) {
    return std::nullopt;
  }
  aes256_ctx ctx;
  aes256_set_decrypt_key(&ctx, bytes(key32));
  std::string iv(iv16);
  std::string out(cipher.size(), '\0');
  cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(aes256_decrypt), AES_BLOCK_SIZE,
              bytes(iv), cipher.size(), bytes(out), bytes(cipher));
  const auto pad = static_cast<unsigned char>(out.back());
  // This bound also keeps out.size() - pad from wrapping below zero, since out holds at least 16
  // bytes.
  if (pad == 0 || pad > AES_BLOCK_SIZE) return std::nullopt;
  // Each padding byte must repeat the count: a text ending in 3 must end in 3, 3, 3.
  for (size_t i = out.size() - pad; i < out.size(); ++i) {
    if (static_cast<unsigned char>(out[i]) != pad) return std::nullopt;
  }
  out.resize(out.size() - pad);
  return out;
}

std::string base64_encode(std::string_view data) {
  std::string out(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
  base64_encode_raw(out.data(), data.size(), bytes(data));
  return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  // Room for the longest result; "Zg==" reserves 3 bytes but decodes to 1, so the string is cut to
  // the reported length afterwards.
  std::string out(BASE64_DECODE_LENGTH(text.size()), '\0');
  size_t length = out.size();
  // The final call catches text that ends in the middle of a group, which the update alone
  // accepts.
  if (!base64_decode_update(&ctx, &length, bytes(out), text.size(), text.data()) ||
      !base64_decode_final(&ctx)) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

}  // namespace bv::crypto

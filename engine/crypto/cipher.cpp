/*
 * Wraps OpenSSL's EVP calls for AES-256-CBC and Base64 over byte strings. Both cipher directions
 * go through run, which checks the sizes, sets up a context, feeds the whole input at once and
 * trims the buffer to what was written. Decryption passes run's empty optional on, while
 * encryption turns it into an empty string. The Base64 pair needs no context: each function sizes
 * its buffer from the input length, then cuts it to the real result.
 */
#include "engine/crypto/cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace bv::crypto {
namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> run(bool encrypt, std::string_view in, std::string_view key,
                               std::string_view iv) {
  // EVP takes bare pointers and reads 32 and 16 bytes through them, so shorter views must be
  // turned away before the call.
  if (key.size() != 32 || iv.size() != 16) return std::nullopt;
  CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt) != 1) {
    return std::nullopt;
  }
  // Room for the input plus two 16-byte blocks, more than the padding or a held-back block can add
  // in either direction.
  std::string out(in.size() + 32, '\0');
  int len1 = 0, len2 = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  // Final writes right behind Update's output. Encrypting 11 bytes, Update gives 0 and Final one
  // padded block of 16; when decrypting, Final is the step that fails on bad padding or a partial
  // block.
  if (EVP_CipherUpdate(ctx.get(), o, &len1, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), o + len1, &len2) != 1) {
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(len1 + len2));
  return out;
}

}  // namespace

std::string aes256cbc_encrypt(std::string_view plain, std::string_view key32,
                              std::string_view iv16) {
  // Padding makes every successful result at least 16 bytes long, even for empty input, so an
  // empty string can only mean failure.
  return run(true, plain, key32, iv16).value_or(std::string());
}

std::optional<std::string> aes256cbc_decrypt(std::string_view cipher, std::string_view key32,
                                             std::string_view iv16) {
  return run(false, cipher, key32, iv16);
}

std::string base64_encode(std::string_view bytes) {
  // Four characters for each started group of three bytes: 4 bytes give 4 * (6 / 3) = 8. The NUL
  // that EVP_EncodeBlock adds falls on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out(3 * text.size() / 4, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding bytes as output; drop them.
  size_t pad = 0;
  // For "Zg==" EVP_DecodeBlock reports 3 bytes; the two '=' take off 2 and leave the single byte
  // "f".
  if (!text.empty() && text.back() == '=') ++pad;
  if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
  out.resize(static_cast<size_t>(n) - pad);
  return out;
}

}  // namespace bv::crypto

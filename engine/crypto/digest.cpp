/*
 * Computes MD5, SHA-1 and HMAC-SHA256 through OpenSSL and draws random bytes from its generator.
 * The two plain digests differ only in the algorithm they hand to one shared helper, while the
 * HMAC uses OpenSSL's one-shot call. A failed library call throws std::runtime_error, so a caller
 * does not get a partial result.
 */
#include "engine/crypto/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace bv::crypto {
namespace {

std::string digest(const EVP_MD* md, std::string_view data) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  // The null test comes first, so a failed allocation ends in the throw before OpenSSL sees the
  // context.
  if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), out, &len) != 1) {
    throw std::runtime_error("digest failed");
  }
  // The length is passed because a digest may contain zero bytes and fills only part of the
  // buffer, 16 bytes for MD5.
  return std::string(reinterpret_cast<char*>(out), len);
}

}  // namespace

std::string md5(std::string_view data) {
  return digest(EVP_md5(), data);
}
std::string sha1(std::string_view data) {
  return digest(EVP_sha1(), data);
}

std::string hmac_sha256(std::string_view key, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, &len)) {
    throw std::runtime_error("hmac failed");
  }
  return std::string(reinterpret_cast<char*>(out), len);
}

std::string random_bytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("no random bytes");
  }
  return bytes;
}

}  // namespace bv::crypto

/*
 * Joins a post's fields, secret last, and hashes them with MD5 for signature_matches to compare
 * with the digest received.
 */
#include "server/signature.h"

#include "engine/crypto/digest.h"
#include "engine/text/text_encoding.h"

namespace bv::server {

std::string pot_signature(std::string_view cmd, std::string_view mode, std::string_view par,
                          std::string_view pari, std::string_view name, std::string_view secret) {
  std::string signed_text;
  // Nothing goes between the parts; the client must join them in the same order to get the same
  // digest.
  for (auto part : {cmd, mode, par, pari, name, secret}) signed_text += part;
  return crypto::md5_hex(text::to_ascii(signed_text));
}

std::string score_signature(std::string_view name, std::string_view score, std::string_view score2,
                            std::string_view device, std::string_view cmd,
                            std::string_view secret) {
  std::string text;
  for (auto part : {name, score, score2, device, cmd, secret}) text += part;
  return crypto::md5_hex(text);
}

bool signature_matches(std::string_view expected, std::string_view given) {
  if (expected.size() != given.size()) return false;
  // Collects differing bits to the end instead of stopping early, so the time does not show where
  // a mismatch lies: 'a' ^ 'b' leaves 3.
  unsigned char difference = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  }
  return difference == 0;
}

}  // namespace bv::server

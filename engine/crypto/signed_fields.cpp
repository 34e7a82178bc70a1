/*
 * Frames a path and its fields into one unambiguous text and signs that text with HMAC-SHA256. The
 * map supplies the fields sorted by name, so the order in which they were added does not affect
 * the signature.
 */
#include "engine/crypto/signed_fields.h"

#include "engine/crypto/digest.h"

namespace bv::crypto {
namespace {

// Appends the byte length, a colon and the text, so "score" becomes "5:score". The length comes
// first, so colons or digits inside the text cannot be mistaken for framing.
void append_framed(std::string& out, std::string_view text) {
  out += std::to_string(text.size());
  out += ':';
  out += text;
}

}  // namespace

std::string framed_fields(std::string_view path, const SignedFields& fields) {
  std::string text;
  append_framed(text, path);
  for (const auto& [name, value] : fields) {
    // Skipping the signature field lets the same fields be signed before and after it has been
    // added, with equal results.
    if (name == kSignatureField) continue;
    append_framed(text, name);
    append_framed(text, value);
  }
  return text;
}

std::string sign_fields(std::string_view secret, std::string_view path,
                        const SignedFields& fields) {
  return hmac_sha256_hex(secret, framed_fields(path, fields));
}

}  // namespace bv::crypto

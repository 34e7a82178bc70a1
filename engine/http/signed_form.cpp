/*
 * Completes a form for the signed protocol by adding the time, a nonce and then the signature over
 * path and fields. The shorter signed_form fills in the current time and a fresh nonce; the longer
 * one takes both as arguments, so its result depends on its inputs alone.
 */
#include "engine/http/signed_form.h"

#include <chrono>

#include "engine/crypto/digest.h"
#include "engine/crypto/signed_fields.h"

namespace bv {

std::string make_nonce() {
  // 16 random bytes become 32 hex digits.
  return crypto::to_hex(crypto::random_bytes(16));
}

FormFields signed_form(std::string_view path, FormFields fields, std::string_view secret,
                       std::int64_t unix_time, std::string_view nonce) {
  fields.emplace_back("time", std::to_string(unix_time));
  fields.emplace_back("nonce", std::string(nonce));
  // Copied only after time and nonce are in, so the signature covers them too. Sorting affects
  // just this copy; the returned fields keep the caller's order, with the signature last.
  crypto::SignedFields sorted(fields.begin(), fields.end());
  fields.emplace_back(crypto::kSignatureField, crypto::sign_fields(secret, path, sorted));
  return fields;
}

FormFields signed_form(std::string_view path, FormFields fields, std::string_view secret) {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return signed_form(path, std::move(fields), secret,
                     std::chrono::duration_cast<std::chrono::seconds>(now).count(), make_nonce());
}

}  // namespace bv

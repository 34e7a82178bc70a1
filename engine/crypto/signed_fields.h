#pragma once
// The signature of a form post under the signed protocol: HMAC-SHA256 with a long shared secret
// over a framed text of the post's script path and every field, so that no two different posts
// frame to the same text (moving a digit from one field to the next changes the text).
//
// Framed text: the path, then for each field in byte order of the names: the name's length in
// decimal, ':', the name, the value's length, ':', the value. The field "hash" carries the
// signature (64 lower-case hex digits) and is not itself signed.
#include <map>
#include <string>
#include <string_view>

namespace bv::crypto {

inline constexpr std::string_view kSignatureField = "hash";

using SignedFields = std::map<std::string, std::string, std::less<>>;

std::string framed_fields(std::string_view path, const SignedFields& fields);
std::string sign_fields(std::string_view secret, std::string_view path, const SignedFields& fields);

}  // namespace bv::crypto

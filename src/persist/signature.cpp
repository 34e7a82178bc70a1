/*
 * Builds the text a table is signed over and hashes it. signature_text walks the entries,
 * append_value_text turns each value into text, calling itself for list elements, and signature
 * digests the result.
 */
#include "src/persist/signature.h"

#include <charconv>

#include "engine/crypto/digest.h"
#include "engine/text/decimal.h"
#include "engine/text/text_encoding.h"

namespace bv::persist {
namespace {

template <typename Number>
void append_number(std::string& out, Number number) {
  // A 64-bit integer needs at most 20 characters, so the conversion cannot run out of room and its
  // error code goes unchecked.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  out.append(buffer, result.ptr);
}

void append_value_text(std::string& out, const nlohmann::json& value) {
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::number_integer:
      return append_number(out, value.get<int64_t>());
    case Type::number_unsigned:
      // Read as int64_t, values above its maximum would come out negative.
      return append_number(out, value.get<uint64_t>());
    case Type::number_float:
      return text::append_shortest(out, value.get<double>());
    case Type::string:
      return text::append_ascii(out, value.get_ref<const std::string&>());
    case Type::boolean:
      out.append(value.get<bool>() ? "True" : "False");
      return;
    case Type::array: {
      out.push_back('[');
      // Elements follow the same rules as entries, so [1, "x", false] gives [1, x, False].
      for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out.append(", ");
        append_value_text(out, value[i]);
      }
      out.push_back(']');
      return;
    }
    case Type::object:
      // Inside the dump booleans are lower-case and strings quoted, unlike at the top level.
      return text::append_ascii(out, value.dump());
    default:
      return;
  }
}

}  // namespace

std::string signature_text(const nlohmann::json& table, std::string_view derived_key) {
  std::string signed_text;
  signed_text.reserve(64 * table.size() + 2 * derived_key.size());
  text::append_ascii(signed_text, derived_key);
  for (const auto& [key, value] : table.items()) {
    // Skipped so that a table gives the same text before and after it is signed.
    if (key == kSignatureKey) continue;
    text::append_ascii(signed_text, key);
    append_value_text(signed_text, value);
  }
  text::append_ascii(signed_text, derived_key);
  return signed_text;
}

std::string signature(const nlohmann::json& table, std::string_view derived_key) {
  return crypto::sha1_hex(signature_text(table, derived_key));
}

}  // namespace bv::persist

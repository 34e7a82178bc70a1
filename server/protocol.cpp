/*
 * Builds the error replies and does the strict field lookup and number parsing that the request
 * parsers rely on.
 */
#include "server/protocol.h"

namespace bv::server {

Reply error_reply(int status, std::string_view reason) {
  return {status, "ERROR " + std::string(reason)};
}

std::optional<std::int64_t> parse_decimal(std::string_view text, std::int64_t max) {
  // At most 18 digits keep the loop below 10^18, so it cannot overflow 64 bits. "0" passes, "007"
  // does not.
  if (text.empty() || text.size() > 18 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

const std::string* find_field(const Fields& fields, std::string_view name) {
  auto found = fields.find(name);
  return found == fields.end() ? nullptr : &found->second;
}

}  // namespace bv::server

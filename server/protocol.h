#pragma once
// Types shared by the game's three scripts: the posted fields, the reply, and the checks of
// decimal fields. An error reply never starts with "OK" and is never "done", so the game treats
// it as a failure.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bv::server {

using Fields = std::map<std::string, std::string, std::less<>>;

struct Reply {
  int status = 200;
  std::string body;
  std::string content_type = "text/plain; charset=utf-8";
};

Reply error_reply(int status, std::string_view reason);

// Parsed request, or the reply that refuses it.
template <class T>
struct Checked {
  std::optional<T> value;
  Reply error;
};

// A decimal of digits only, without leading zeros (the game sends numbers that way, and the
// signature is over the text), from 0 to `max`.
std::optional<std::int64_t> parse_decimal(std::string_view text, std::int64_t max);

// The value of a field; nullptr when missing.
const std::string* find_field(const Fields& fields, std::string_view name);

// The values of fields that must all be present, in the order named.
template <std::size_t N>
Checked<std::array<std::string_view, N>> require_fields(const Fields& fields,
                                                        const std::array<const char*, N>& names) {
  std::array<std::string_view, N> values;
  for (std::size_t i = 0; i < N; ++i) {
    const std::string* value = find_field(fields, names[i]);
    if (!value) return {{}, error_reply(400, std::string("missing field ") + names[i])};
    values[i] = *value;
  }
  return {values, {}};
}

}  // namespace bv::server

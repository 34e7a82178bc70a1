#pragma once
// Reading the plain-text replies of the game server: fields split at separator characters, and
// whole decimal numbers.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace bv::text {

// The fields between the characters of `separators`; empty fields are kept, so n separators
// always give n + 1 fields. The views point into `text`.
std::vector<std::string_view> split_fields(std::string_view text, std::string_view separators);
// The whole of `text` as a decimal int32 (an optional leading '-'); null for anything else.
std::optional<int32_t> decimal_int32(std::string_view text);

}  // namespace bv::text

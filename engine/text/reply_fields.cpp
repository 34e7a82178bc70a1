/*
 * Cuts text into views and parses whole numbers, reporting bad digits through the return value.
 */
#include "engine/text/reply_fields.h"

#include <charconv>

namespace bv::text {

std::vector<std::string_view> split_fields(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t end = text.find_first_of(separators, start);
    // For the last field end is npos, and substr clamps the huge count to what is left.
    fields.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

std::optional<int32_t> decimal_int32(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Requiring ptr to reach end refuses "5x", from which from_chars alone would read 5.
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

}  // namespace bv::text

#pragma once
// Doubles to and from text in the C locale: the shortest text that reads back as the same
// number, and a whole-text read that takes no sign "+", no leading space and no hex.
// std::from_chars/to_chars where the library has them for doubles; where it lacks them
// (libc++ 14 in the browser build) the same results through snprintf and strtod.
#include <optional>
#include <string>
#include <string_view>

namespace bv::text {

void append_shortest(std::string& out, double value);
// Nothing unless the whole of `text` is one decimal number.
std::optional<double> parse_double(std::string_view text);

}  // namespace bv::text

#pragma once
// Reading the words of a console script line: comments, word splitting and number arguments.
// Pure functions, so the console's parsing is tested apart from the world.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bv {

// The words of a line, split on spaces and tabs. A '#' at the start of a word begins a
// comment that runs to the end of the line; a blank or comment-only line has no words.
std::vector<std::string> split_words(std::string_view line);

// A whole number written in decimal digits (no sign) from 0 to `max`; nothing otherwise.
std::optional<int64_t> parse_count(std::string_view text, int64_t max);

// A finite decimal number such as "12", "-3.5" or "1e3"; nothing otherwise.
std::optional<double> parse_number(std::string_view text);

}  // namespace bv

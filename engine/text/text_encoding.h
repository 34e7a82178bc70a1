#pragma once
// UTF-8 text as digests and JSON need it: the ASCII form the saved game's and the pot script's
// digests are taken over, and the repair of invalid UTF-8 so that every string can be written as
// JSON.
#include <cstddef>
#include <string>
#include <string_view>

namespace bv::text {

// Appends the ASCII form of utf8: every UTF-16 code unit of a non-ASCII character becomes '?'
// (so a character outside the Basic Multilingual Plane gives "??"), and so does every byte of an
// invalid sequence.
void append_ascii(std::string& out, std::string_view utf8);
std::string to_ascii(std::string_view utf8);

// The text with every byte of an invalid sequence replaced by U+FFFD.
std::string valid_utf8(std::string_view text);

// The text for an error message, cut after `max_bytes` (at a character's boundary) and ended
// with "...", so a huge input is never echoed whole; quoted_prefix puts it in double quotes.
inline constexpr size_t kQuotedPrefix = 40;
std::string prefix(std::string_view text, size_t max_bytes = kQuotedPrefix);
std::string quoted_prefix(std::string_view text, size_t max_bytes = kQuotedPrefix);

// Percent-encodes every byte outside A-Z a-z 0-9 - . _ ~ (so a space is "%20"), for URLs and
// form bodies.
std::string percent_encode(std::string_view text);

}  // namespace bv::text

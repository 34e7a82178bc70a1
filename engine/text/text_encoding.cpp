/*
 * Converts, repairs and shortens UTF-8 text. The ASCII form and the repair walk the text with the
 * same sequence check, which returns 0 where no well-formed sequence starts; both then advance a
 * single byte, so they agree on what is invalid. Cutting a prefix and percent-encoding do not
 * validate: they look at single bytes only.
 */
#include "engine/text/text_encoding.h"

#include <algorithm>

namespace bv::text {
namespace {

// Length of the well-formed UTF-8 sequence that starts at text[pos], or 0 if none starts there.
size_t sequence_length(std::string_view text, size_t pos) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return 1;
  size_t length = 0;
  char32_t code = 0;
  // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
    code = (code << 6) | (byte(pos + i) & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

void append_ascii(std::string& out, std::string_view utf8) {
  auto non_ascii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
  size_t pos = 0;
  while (pos < utf8.size()) {
    const size_t run_end = std::find_if(utf8.begin() + pos, utf8.end(), non_ascii) - utf8.begin();
    out.append(utf8.substr(pos, run_end - pos));
    if (run_end == utf8.size()) return;
    const size_t length = sequence_length(utf8, run_end);
    // Four-byte sequences are the ones that take two UTF-16 units. Length 0, an invalid byte, gets
    // a single mark.
    out.append(length == 4 ? "??" : "?");
    pos = run_end + (length == 0 ? 1 : length);
  }
}

std::string to_ascii(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  append_ascii(out, utf8);
  return out;
}

std::string valid_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t length = sequence_length(text, pos);
    if (length == 0) {
      out.append("\xEF\xBF\xBD");
      // Only one byte is skipped, so a valid character right after a broken lead is still kept.
      ++pos;
    } else {
      out.append(text.substr(pos, length));
      pos += length;
    }
  }
  return out;
}

std::string prefix(std::string_view text, size_t max_bytes) {
  if (text.size() <= max_bytes) return std::string(text);
  // text[cut] is in range because the text is longer than max_bytes. While it is a continuation
  // byte, cutting there would split a character, so the cut moves back.
  size_t cut = max_bytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

std::string quoted_prefix(std::string_view text, size_t max_bytes) {
  return "\"" + prefix(text, max_bytes) + "\"";
}

std::string percent_encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, so that c >> 4 is an index from 0 to 15; a negative char would index before kHex.
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace bv::text

/*
 * Collects the fields of a request from its query and then its body into one FieldCollector, so
 * size limits and the ban on repeats hold across both. The content type picks how the body is
 * split: at '&', or at a multipart boundary. A body of another type is left unread. Helpers hand
 * back views into the caller's text, and strings are built as a field reaches the collector. The
 * first refusal travels up as a Reply and ends the work.
 */
#include "server/form_decoding.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace bv::server {
namespace {

class FieldCollector {
 public:
  explicit FieldCollector(std::size_t max_field_bytes) : max_(max_field_bytes) {}

  std::optional<Reply> add(std::string name, std::string value) {
    // Sizes are those after decoding, and a field of exactly max_ bytes still passes.
    if (name.size() > max_ || value.size() > max_) return error_reply(413, "field too large");
    auto [it, added] = fields_.emplace(std::move(name), std::move(value));
    // emplace keeps the earlier field. The message takes the name from the map because `name` may
    // already have been moved from.
    if (!added) return error_reply(400, "repeated field " + it->first);
    return std::nullopt;
  }
  // Leaves the collector moved from, so it is called once, at the end.
  Fields take() { return std::move(fields_); }

 private:
  std::size_t max_;
  Fields fields_;
};

// The value 0 to 15, or -1 for any other character, which callers test before using it.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// '+' is a space and %XX a byte; a '%' without two hex digits stays as it is.
std::string url_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 &&
               hex_digit(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter A; the loop then skips both digits.
      out += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// Adds the pairs in order. "a=1&b&c=x=y" gives a as "1", b as empty and c as "x=y", since only the
// first '=' splits. Decoding comes after splitting, so an encoded '&' or '=' stays inside its
// field.
std::optional<Reply> add_url_encoded(std::string_view text, FieldCollector& fields) {
  while (!text.empty()) {
    std::size_t end = text.find('&');
    std::string_view pair = text.substr(0, end);
    // Without the npos test, end + 1 would wrap to 0 and the last pair would be read again.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (pair.empty()) continue;
    std::size_t equals = pair.find('=');
    std::string_view name = pair.substr(0, equals);
    std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
    if (auto refused = fields.add(url_decode(name), url_decode(value))) return refused;
  }
  return std::nullopt;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The value of `key=` among the "; "-separated parameters of a header, unquoted.
std::string_view header_parameter(std::string_view header, std::string_view key) {
  for (std::size_t at = header.find(';'); at != std::string_view::npos;
       at = header.find(';', at + 1)) {
    std::string_view rest = header.substr(at + 1);
    // min turns npos into the full length, as remove_prefix may not go past the end.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    // The '=' must follow the key directly, so "name" does not match "names=x".
    if (!starts_with_nocase(rest, key) || rest.substr(key.size()).rfind('=', 0) != 0) continue;
    std::string_view value = rest.substr(key.size() + 1);
    if (value.rfind('"', 0) == 0) {
      std::size_t close = value.find('"', 1);
      return close == std::string_view::npos ? std::string_view{} : value.substr(1, close - 1);
    }
    return value.substr(0, value.find(';'));
  }
  return {};
}

// The name of a part from its headers' Content-Disposition; empty when it has none.
std::string_view part_name(std::string_view headers) {
  std::size_t line = 0;
  while (line < headers.size()) {
    std::size_t end = std::min(headers.find("\r\n", line), headers.size());
    std::string_view header = headers.substr(line, end - line);
    if (starts_with_nocase(header, "content-disposition:")) return header_parameter(header, "name");
    line = end + 2;
  }
  return {};
}

// Walks the parts from delimiter to delimiter. `at` counts from the start of the body and stands
// just after a delimiter; headers_end, content and next count from `at`. Text before the first
// delimiter is skipped.
std::optional<Reply> add_multipart(std::string_view body, std::string_view boundary,
                                   FieldCollector& fields) {
  const Reply malformed = error_reply(400, "malformed multipart body");
  if (boundary.empty()) return malformed;
  const std::string delimiter = "--" + std::string(boundary);
  std::size_t at = body.find(delimiter);
  if (at == std::string_view::npos) return malformed;
  at += delimiter.size();
  while (true) {
    std::string_view rest = body.substr(at);
    if (rest.rfind("--", 0) == 0) return std::nullopt;  // the closing delimiter
    if (rest.rfind("\r\n", 0) != 0) return malformed;
    std::size_t headers_end = rest.find("\r\n\r\n", 2);
    if (headers_end == std::string_view::npos) return malformed;
    std::size_t content = headers_end + 4;
    // The delimiter counts only at a line start, and the line break before it is not part of the
    // value.
    std::size_t next = rest.find("\r\n" + delimiter, content);
    if (next == std::string_view::npos) return malformed;
    std::string_view name = part_name(rest.substr(2, headers_end - 2));
    if (name.empty()) return malformed;
    if (auto refused =
            fields.add(std::string(name), std::string(rest.substr(content, next - content)))) {
      return refused;
    }
    // With boundary "X", 40 bytes of headers and the value "1", `at` starts at 3, next is 47, and
    // `at` becomes 3 + 47 + 2 + 3 = 55, just after the second delimiter.
    at += next + 2 + delimiter.size();
  }
}

}  // namespace

Checked<Fields> decode_form(std::string_view query, std::string_view content_type,
                            std::string_view body, std::size_t max_field_bytes) {
  FieldCollector fields(max_field_bytes);
  std::optional<Reply> refused = add_url_encoded(query, fields);
  // A prefix match, so parameters such as a charset may follow the type.
  if (!refused && starts_with_nocase(content_type, "application/x-www-form-urlencoded")) {
    refused = add_url_encoded(body, fields);
  } else if (!refused && starts_with_nocase(content_type, "multipart/form-data")) {
    refused = add_multipart(body, header_parameter(content_type, "boundary"), fields);
  }
  if (refused) return {{}, *refused};
  return {fields.take(), {}};
}

}  // namespace bv::server

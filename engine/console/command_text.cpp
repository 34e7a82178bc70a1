/*
 * Turns console text into owned words and checked numbers, keeping no state between calls; a
 * parser hands back a value only if its checks pass.
 */
#include "engine/console/command_text.h"

#include <charconv>
#include <cmath>

#include "engine/text/decimal.h"

namespace bv {
namespace {
bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

std::vector<std::string> split_words(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_space(line[i])) ++i;
    // The end test comes first, as trailing blanks leave i past the last character. In "tap a#b"
    // the '#' is inside a word and stays.
    if (i == line.size() || line[i] == '#') break;
    const size_t start = i;
    while (i < line.size() && !is_space(line[i])) ++i;
    words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<int64_t> parse_count(std::string_view text, int64_t max) {
  // from_chars accepts a minus sign for int64_t, so "-5" has to be stopped here.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12x" yields 12 but leaves end at the 'x'; digits too big for int64_t set error.
  if (error != std::errc{} || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

std::optional<double> parse_number(std::string_view text) {
  const std::optional<double> value = text::parse_double(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace bv

/*
 * Converts through std::to_chars and std::from_chars, or under Emscripten through snprintf and
 * strtod, where the shortest form is found by trial and input is screened first, since strtod
 * accepts more.
 */
#include "engine/text/decimal.h"

#include <charconv>

#ifdef __EMSCRIPTEN__
#include <cstdio>
#include <cstdlib>
#endif

namespace bv::text {

#ifndef __EMSCRIPTEN__

void append_shortest(std::string& out, double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

std::optional<double> parse_double(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

#else

void append_shortest(std::string& out, double value) {
  char buffer[32];
  // 17 significant digits identify any finite double, so the last try suffices; 0.1 already stops
  // at one digit.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  out.append(buffer);
}

std::optional<double> parse_double(std::string_view text) {
  // strtod stops at the start of an empty text, which is also its end, so the check below would
  // pass it as 0.
  if (text.empty() || text.front() == '+' || text.find_first_of(" \t\r\n\f\vxXpP") != text.npos) {
    return std::nullopt;
  }
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

#endif

}  // namespace bv::text

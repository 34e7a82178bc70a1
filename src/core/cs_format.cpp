/*
 * Builds text from a pattern and a list of typed arguments. cs_format() scans the pattern once,
 * copies literal characters and hands each valid placeholder's spec to FormatArg::text(), which
 * picks the rendering by the type held. Malformed placeholders stay in the output, so a bad
 * pattern still gives a readable line.
 */
#include "src/core/cs_format.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace bv::game {
namespace {

// A custom numeric spec of zeros and one optional point: "00" pads, "0.00" fixes decimals.
// The sign is not counted among the digits.
std::string numeric(double value, bool integral, std::string_view spec) {
  const auto point = spec.find('.');
  const int int_digits = static_cast<int>(spec.substr(0, point).size());
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(spec.size() - point - 1);
  const double magnitude = std::fabs(value);
  char buf[64];
  if (integral && decimals == 0) {
    std::snprintf(buf, sizeof buf, "%0*lld", int_digits, static_cast<long long>(magnitude));
  } else {
    // The width counts the point as well: "0.00" has one whole digit and two decimals, so the
    // width is 4.
    std::snprintf(buf, sizeof buf, "%0*.*f", int_digits + (decimals ? decimals + 1 : 0), decimals,
                  magnitude);
  }
  // The sign goes in front of the padded magnitude, so -5 with "00" gives "-05".
  return (value < 0 ? "-" : "") + std::string(buf);
}

std::string plain_real(double d) {
  // Whole values lose their decimal point, so 3.0 prints as "3"; from 1e15 on they take the
  // seven-digit form below.
  if (std::floor(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", d);
  return buf;
}

}  // namespace

std::string FormatArg::text(std::string_view spec) const {
  // Booleans and strings ignore the spec.
  if (auto* b = std::get_if<bool>(&v_)) return *b ? "True" : "False";
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  const bool integral = std::holds_alternative<int64_t>(v_);
  const double d = integral ? static_cast<double>(std::get<int64_t>(v_)) : std::get<double>(v_);
  if (!spec.empty()) return numeric(d, integral, spec);
  return integral ? std::to_string(std::get<int64_t>(v_)) : plain_real(d);
}

std::string cs_format(std::string_view format, const std::vector<FormatArg>& args) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and no argument
    // is used.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out.push_back(c);
      ++i;
      continue;
    }
    // A single closing brace, or an opening one that is never closed, is copied as it stands.
    const size_t close = c == '{' ? format.find('}', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out.push_back(c);
      continue;
    }
    // For "{1:00}" the inner text is "1:00": index 1, spec "00". An empty spec, as in "{0:}",
    // counts as none.
    const auto inner = format.substr(i + 1, close - i - 1);
    const auto colon = inner.find(':');
    const auto index_text = inner.substr(0, colon);
    size_t index = 0;
    bool ok = !index_text.empty();
    for (char d : index_text) {
      ok = ok && d >= '0' && d <= '9';
      index = index * 10 + static_cast<size_t>(d - '0');
    }
    if (!ok || index >= args.size()) {
      out.append(format.substr(i, close - i + 1));  // left as written, never a crash
    } else {
      out += args[index].text(colon == std::string_view::npos ? "" : inner.substr(colon + 1));
    }
    i = close;
  }
  return out;
}

std::string local_time_text(const char* pattern) {
  const std::time_t now = std::time(nullptr);
  char buf[64];
  std::strftime(buf, sizeof buf, pattern, std::localtime(&now));
  return buf;
}

}  // namespace bv::game

#pragma once
// Composite formatting as the game's log lines are written: "{0}" is replaced by the first
// argument, "{1:00}" by the second with at least two digits, "{0:0.00}" with two decimals.
// Booleans print "True" and "False". "{{" and "}}" are literal braces.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bv::game {

class FormatArg {
 public:
  FormatArg(bool b) : v_(b) {}                                 // NOLINT
  FormatArg(int i) : v_(static_cast<int64_t>(i)) {}            // NOLINT
  FormatArg(unsigned i) : v_(static_cast<int64_t>(i)) {}       // NOLINT
  FormatArg(long i) : v_(static_cast<int64_t>(i)) {}           // NOLINT
  FormatArg(long long i) : v_(static_cast<int64_t>(i)) {}      // NOLINT
  FormatArg(unsigned long i) : v_(static_cast<int64_t>(i)) {}  // NOLINT
  FormatArg(double d) : v_(d) {}                               // NOLINT
  FormatArg(float f) : v_(static_cast<double>(f)) {}           // NOLINT
  FormatArg(const char* s) : v_(std::string(s)) {}             // NOLINT
  FormatArg(std::string s) : v_(std::move(s)) {}               // NOLINT
  FormatArg(std::string_view s) : v_(std::string(s)) {}        // NOLINT

  std::string text(std::string_view spec) const;

 private:
  std::variant<bool, int64_t, double, std::string> v_;
};

std::string cs_format(std::string_view format, const std::vector<FormatArg>& args);

// The local time now, written with a strftime pattern ("%d/%m/%Y"), for the log lines.
std::string local_time_text(const char* pattern);

template <class... A>
std::string format(std::string_view fmt, A&&... args) {
  return cs_format(fmt, std::vector<FormatArg>{FormatArg(std::forward<A>(args))...});
}

}  // namespace bv::game

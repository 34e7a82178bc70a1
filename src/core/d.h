#pragma once
// The debug log. `logx` is the line every subsystem writes its diagnostics with: "QOlvar ",
// the running line number in at least two digits, two spaces and the formatted message.
#include <string>
#include <string_view>

#include "engine/core/statics.h"
#include "engine/log/log.h"
#include "src/core/cs_format.h"

namespace bv::game {

class D {
 public:
  static inline int cnt = 0;

  template <class... A>
  static void logx(std::string_view fmt, A&&... args) {
    Log::info("QOlvar " + format("{0:00}", cnt) + "  " + format(fmt, std::forward<A>(args)...));
    ++cnt;
  }
  // Writes only on calls where `cnt` is a multiple of 60; counts every call.
  template <class... A>
  static void logxx(std::string_view fmt, A&&... args) {
    if (cnt % 60 == 0) Log::info(std::to_string(cnt) + " " + format(fmt, std::forward<A>(args)...));
    ++cnt;
  }
  template <class... A>
  static void log(std::string_view fmt, A&&... args) {
    Log::info(format(fmt, std::forward<A>(args)...));
  }
  template <class... A>
  static void warn(std::string_view fmt, A&&... args) {
    Log::warn(format(fmt, std::forward<A>(args)...));
  }
  template <class... A>
  static void error(std::string_view fmt, A&&... args) {
    Log::error(format(fmt, std::forward<A>(args)...));
  }
  // Named Assert: `assert` is the C library's macro.
  static void Assert(bool condition, std::string_view message = "", bool pause_on_fail = false);
  static void reset() { cnt = 0; }
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game

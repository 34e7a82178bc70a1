#pragma once
// The engine's log: debug, information, warning and error lines to standard error, or to a
// capture sink installed by tests. Debug lines (notes for developers) show only once the
// minimum level is lowered to them. Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>

namespace bv {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void debug(std::string_view line) { write(LogLevel::Debug, line); }
  static void info(std::string_view line) { write(LogLevel::Info, line); }
  static void warn(std::string_view line) { write(LogLevel::Warning, line); }
  static void error(std::string_view line) { write(LogLevel::Error, line); }
  static void write(LogLevel level, std::string_view line);

  // Replaces the sink; an empty sink restores standard error. Returns the previous one.
  static Sink set_sink(Sink sink);
  // Silences standard-error output below the given level (the sim and benchmarks use it).
  static void set_min_level(LogLevel level);

  // Asks an attached debugger to pause; does nothing when none is attached.
  static void debugger_pause();
};

}  // namespace bv

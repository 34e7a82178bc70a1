/*
 * Throttles failures from all threads together through static state under one mutex, and writes
 * the line after releasing it, so a slow log does not block other reporters.
 */
#include "server/outage_log.h"

#include <chrono>
#include <mutex>
#include <string>

#include "engine/log/log.h"

namespace bv::server {

void log_unavailable(const DatabaseError& error) {
  using Clock = std::chrono::steady_clock;
  static std::mutex mutex;
  static Clock::time_point last_line{};
  static long unsaid = 0;
  std::string line;
  {
    std::lock_guard lock(mutex);
    auto now = Clock::now();
    if (last_line != Clock::time_point{} && now - last_line < std::chrono::seconds(1)) {
      ++unsaid;
      return;
    }
    last_line = now;
    line = std::string("database unavailable: ") + error.what();
    // Failures at 0, 0.2, 0.7 and 1.1 s give two lines, the second ending in "2 more".
    if (unsaid > 0) line += " (" + std::to_string(unsaid) + " more failures since the last line)";
    unsaid = 0;
  }
  Log::error(line);
}

}  // namespace bv::server

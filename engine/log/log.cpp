#include "engine/log/log.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <mutex>

namespace bv {
namespace {

Log::Sink& sink() {
  static Log::Sink s;
  return s;
}

// The game's local server logs from its own thread: lines and sink changes take turns. A sink may
// itself log, hence recursive.
std::recursive_mutex& lock() {
  static std::recursive_mutex m;
  return m;
}

LogLevel& min_level() {
  static LogLevel level = LogLevel::Info;
  return level;
}

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}

bool debugger_attached() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
  }
  return false;
}

}  // namespace

void Log::write(LogLevel level, std::string_view line) {
  std::lock_guard guard(lock());
  // Developers' notes are asked for; the other levels always reach a sink.
  if (level == LogLevel::Debug && min_level() > LogLevel::Debug) return;
  if (sink()) {
    sink()(level, line);
    return;
  }
  if (level < min_level()) return;
  std::cerr << prefix(level) << line << '\n';
}

Log::Sink Log::set_sink(Sink s) {
  std::lock_guard guard(lock());
  Sink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

void Log::set_min_level(LogLevel level) {
  std::lock_guard guard(lock());
  min_level() = level;
}

void Log::debugger_pause() {
  // Without a debugger, SIGTRAP would by default end the process.
  if (debugger_attached()) std::raise(SIGTRAP);
}

}  // namespace bv

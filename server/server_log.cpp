/*
 * Turns log messages into single lines on standard error and appends a line per request to the
 * access log. install_server_log gives the engine's Log a sink that formats through log_line and
 * writes under one mutex. AccessLog has a mutex and a file of its own, so a request being logged
 * does not wait for standard error.
 */
#include "server/server_log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <stdexcept>

namespace bv::server {
namespace {

int priority(LogLevel level) {
  switch (level) {
    case LogLevel::Error:
      return 3;
    case LogLevel::Warning:
      return 4;
    case LogLevel::Info:
      return 6;
    case LogLevel::Debug:
      return 7;
  }
  // A value outside the named levels counts as information.
  return 6;
}

const char* label(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

// Line buffering hands each finished line to the file at once instead of when a block fills.
std::FILE* open_for_append(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "ae");
  if (file) std::setvbuf(file, nullptr, _IOLBF, 0);
  return file;
}

}  // namespace

std::string log_line(LogLevel level, std::string_view text, bool journal) {
  std::string line = journal ? "<" + std::to_string(priority(level)) + ">" : "";
  line += "brightvault-server: ";
  line += label(level);
  // "a\r\nb" becomes "a  b"; a break left in would start a second line without a priority.
  for (char c : text) line += c == '\n' || c == '\r' ? ' ' : c;
  return line;
}

void install_server_log() {
  const bool journal = std::getenv("JOURNAL_STREAM") != nullptr;
  // Static because the sink goes on using it after this function returns.
  static std::mutex mutex;
  Log::set_sink([journal](LogLevel level, std::string_view text) {
    const std::string line = log_line(level, text, journal) + "\n";
    std::lock_guard lock(mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  });
}

AccessLog::AccessLog(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  file_ = open_for_append(path_);
  if (!file_) {
    throw std::runtime_error("access_log: cannot open " + path_ + " (" + std::strerror(errno) +
                             ")");
  }
}

AccessLog::~AccessLog() {
  if (file_) std::fclose(file_);
}

std::string AccessLog::reopen() {
  if (path_.empty()) return "";
  // Opened before the lock is taken, so writers wait only for the swap.
  std::FILE* file = open_for_append(path_);
  if (!file) return "access_log: cannot open " + path_ + " (" + std::strerror(errno) + ")";
  std::lock_guard lock(mutex_);
  std::fclose(file_);
  file_ = file;
  return "";
}

void AccessLog::write(const std::string& address, const std::string& method,
                      const std::string& path, int status, std::size_t bytes,
                      std::chrono::duration<double> took) {
  if (!file_) return;
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  std::string safe_path;
  // Keeps a line at seven fields split by spaces: "/a b" is written "/a_b". The unsigned cast
  // leaves UTF-8 bytes above 127 alone.
  for (char c : path) safe_path += static_cast<unsigned char>(c) <= ' ' ? '_' : c;
  std::lock_guard lock(mutex_);
  std::fprintf(file_, "%s %s %s %s %d %zu %.1f\n", stamp, address.c_str(), method.c_str(),
               safe_path.c_str(), status, bytes, took.count() * 1000);
}

}  // namespace bv::server

#pragma once
// The server's log: each line on standard error as one line (line breaks inside a message become
// spaces), with its journald priority ("<3>" error, "<4>" warning, "<6>" information) when
// standard error is the journal (systemd sets JOURNAL_STREAM), and the optional access log of
// one line per request. Neither ever holds a secret or a request's fields.
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/log/log.h"

namespace bv::server {

// The line as written for `level`: one line, prefixed as above when `journal`.
std::string log_line(LogLevel level, std::string_view text, bool journal);

// Sends the engine's log through log_line to standard error, from any thread.
void install_server_log();

class AccessLog {
 public:
  // No file (and nothing logged) when `path` is empty. Throws std::runtime_error naming the file
  // when it cannot be opened.
  explicit AccessLog(std::string path);
  ~AccessLog();
  AccessLog(const AccessLog&) = delete;
  AccessLog& operator=(const AccessLog&) = delete;

  // Opens the file again (after a log rotation moved it), keeping the old one on failure.
  // Returns the error, or an empty text.
  std::string reopen();
  // "2027-01-03T18:00:00Z 127.0.0.1 POST /path 200 12 0.8": time, address, method, path (no
  // query), status, reply bytes, milliseconds.
  void write(const std::string& address, const std::string& method, const std::string& path,
             int status, std::size_t bytes, std::chrono::duration<double> took);

 private:
  std::string path_;
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
};

}  // namespace bv::server

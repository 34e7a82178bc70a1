#pragma once
// Test support shared by every test executable: a temporary folder removed at the end of the
// test, and a capture of the engine's log.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace bv::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Collects log lines while alive and restores the previous sink afterwards.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& needle) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  Log::Sink previous_;
};

// The source tree (set by CTest), for tests that read repository files.
std::filesystem::path source_dir();
std::filesystem::path binary_dir();

}  // namespace bv::testing

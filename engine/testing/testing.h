#pragma once
// Test support shared by every test executable: a temporary folder removed at the end of the
// test, an environment variable set for one test, and a capture of the engine's log.
#include <filesystem>
#include <optional>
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

// Sets an environment variable (or unsets it, for a null value) while alive and puts the old
// value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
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

/*
 * Backs the test guards, whose constructors change the file system, the environment or the log
 * sink and whose destructors undo it, so nested guards must end in the reverse order of their
 * making. The path lookups read the environment on each call.
 */
#include "engine/testing/testing.h"

#include <cstdlib>
#include <random>

namespace bv::testing {

TempDir::TempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  do {
    path_ = base / ("bv-test-" + std::to_string(rd()));
  } while (std::filesystem::exists(path_));
  std::filesystem::create_directories(path_);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  // Copied before the change, because setenv or unsetenv may invalidate the storage getenv points
  // at.
  if (const char* old = std::getenv(name)) old_ = old;
  value ? ::setenv(name, value, 1) : ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  // An empty old_ means the variable was not set before, so it is removed rather than set to "".
  old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_);
}

TempDir::~TempDir() {
  // Passing ec reports a failed removal without a filesystem_error, which would end the program if
  // it left a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

LogCapture::LogCapture() {
  previous_ = Log::set_sink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
  Log::set_sink(std::move(previous_));
}

bool LogCapture::contains(const std::string& needle) const {
  for (const auto& l : lines_) {
    if (l.find(needle) != std::string::npos) return true;
  }
  return false;
}

static std::filesystem::path env_path(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v ? std::filesystem::path(v) : std::filesystem::path(fallback);
}

std::filesystem::path source_dir() {
  return env_path("BV_SOURCE_DIR", ".");
}
std::filesystem::path binary_dir() {
  return env_path("BV_BINARY_DIR", "build");
}

}  // namespace bv::testing

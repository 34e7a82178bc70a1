/*
 * Reads a secret from the first line of a small file and offers the same reading as a settings
 * check, so a file the check accepts was readable by the same rules.
 */
#include "app/launch/secret_file.h"

#include "engine/platform/files.h"

namespace bv::app {
namespace {

constexpr size_t kMinSecret = 32, kMaxFile = 4096;

}  // namespace

SecretRead read_secret_file(const std::string& path) {
  if (path.empty()) return {};
  auto read = files::read_regular(path, kMaxFile);
  if (!read.bytes) return {"", read.error.empty() ? "no such file" : read.error};
  // Stopping at either character drops the CR of a CRLF ending. With no line end, find_first_of
  // gives npos and substr keeps the whole text.
  std::string line = read.bytes->substr(0, read.bytes->find_first_of("\r\n"));
  if (line.size() < kMinSecret) return {"", "its first line is shorter than 32 characters"};
  return {line, ""};
}

config::Validator secret_file() {
  return [](const nlohmann::json& value) -> std::string {
    auto read = read_secret_file(value.get<std::string>());
    return read.error.empty() ? "" : "a readable file holding the secret (" + read.error + ")";
  };
}

}  // namespace bv::app

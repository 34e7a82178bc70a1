/*
 * Looks for an id in the source files in order, then in the fallback file, and makes a random one
 * when none is usable. An unreadable, blank or "uninitialized" file comes back from read_id as an
 * empty string, which means "try the next".
 */
#include "engine/platform/machine_id.h"

#include <random>

#include "engine/crypto/digest.h"
#include "engine/log/log.h"
#include "engine/platform/files.h"

namespace bv {
namespace {

std::string trimmed(const std::string& text) {
  const char* space = " \t\r\n";
  auto first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  // For " ab\n" first is 1 and the last kept character is at 2, so the length is 2 - 1 + 1 = 2.
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string read_id(const std::filesystem::path& path) {
  auto text = files::read_all(path);
  if (!text) return {};
  std::string id = trimmed(*text);
  return id == "uninitialized" ? std::string() : id;
}

// Not the game's seeded generator: a seeded run must not give two machines the same id.
std::string random_id() {
  std::random_device device;
  std::string bytes;
  // Four words of 4 bytes make 16 bytes, or 32 hex digits.
  for (int i = 0; i < 4; ++i) {
    uint32_t word = device();
    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
  }
  return crypto::to_hex(bytes);
}

}  // namespace

std::string read_machine_id(const std::vector<std::filesystem::path>& sources,
                            const std::filesystem::path& fallback) {
  for (const auto& source : sources) {
    if (std::string id = read_id(source); !id.empty()) return id;
  }
  if (std::string id = read_id(fallback); !id.empty()) return id;
  std::string id = random_id();
  if (std::string err = files::write_atomic(fallback, id + "\n"); !err.empty()) {
    Log::error("Cannot keep the machine id in " + fallback.string() + ": " + err);
  }
  return id;
}

}  // namespace bv

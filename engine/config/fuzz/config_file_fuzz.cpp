// A configuration file as a user may write it (or point --config at): every key checked against
// its declaration, the errors collected, then the effective settings printed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/config/fuzz/config_specs.h"
#include "engine/config/settings.h"
#include "engine/platform/files.h"
#include "engine/testing/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file = bv::fuzz::folder("config") / "config.json";
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!bv::files::write_atomic(file, bytes, bv::files::Flush::None).empty()) std::abort();
  bv::config::Settings settings(bv::config::fuzz::specs());
  const auto errors = settings.apply_file(file);
  if (errors.size() > bv::config::Settings::kUnknownKeysShown + 1 + 9) std::abort();
  (void)settings.print();
  return 0;
}

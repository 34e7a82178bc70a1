// The engine's plain settings file, as a curious player may edit it: loaded, its keys read as
// both kinds, one key changed and saved, and the saved file loaded again with the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/platform/files.h"
#include "engine/settings/settings_store.h"
#include "engine/testing/fuzz_support.h"

namespace {

const std::filesystem::path& file() {
  static const std::filesystem::path path = [] {
    bv::fuzz::quiet_log();
    return bv::fuzz::folder("settings") / bv::SettingsStore::kFileName;
  }();
  return path;
}

// What the game reads of the file: ints and strings under its own keys.
std::string read_back(const bv::SettingsStore& store) {
  std::string seen;
  for (const char* key : {"SafeCredit", "SafeCreditSig", "FirstRunGift", "message", "History0",
                          "Curpos1", "LinesIdx"}) {
    seen += std::to_string(store.get_int(key, -7)) + store.get_string(key, "?") + ",";
  }
  return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!bv::files::write_atomic(file(), bytes, bv::files::Flush::None).empty()) std::abort();
  std::string seen;
  {
    bv::SettingsStore store(file());
    store.set_int("ServerNag", 1);  // a launch's write: the whole file goes out again
    seen = read_back(store);
  }
  const bv::SettingsStore again(file());
  if (read_back(again) != seen || again.get_int("ServerNag", 0) != 1) std::abort();
  return 0;
}

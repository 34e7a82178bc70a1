// The secured store as the game uses it, on the raw bytes of a save file: written as the current
// file, loaded by SetSecretKey (read, decrypt, parse, kinds, signature), the catalogue's entries
// read back, then saved and loaded again, which must give the same values.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/files.h"
#include "engine/testing/fuzz_support.h"
#include "src/persist/fuzz/store_fuzz_key.h"
#include "src/persist/secured_player_prefs.h"
#include "src/persist/store_files.h"

namespace {

using bv::persist::SecuredPlayerPrefs;

// Entries of the catalogue (the save count and the signature change with every save).
constexpr const char* kIntKeys[] = {"Credit",       "Bank",     "Win",    "FreeGames",
                                    "GCMultiplier", "FirstRun", "0LScore"};
constexpr const char* kStringKeys[] = {"SaveName", "OSVER", "0LScoreName"};

std::string read_back() {
  std::string seen;
  for (const char* key : kIntKeys)
    seen += std::to_string(SecuredPlayerPrefs::GetInt(key, -7)) + ",";
  for (const char* key : kStringKeys) seen += SecuredPlayerPrefs::GetString(key, "?") + ",";
  return seen;
}

const std::filesystem::path& folder() {
  static const std::filesystem::path path = [] {
    bv::fuzz::quiet_log();
    return bv::fuzz::folder("store");
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (int backup = 0; backup <= bv::persist::kStoreBackups; ++backup) {
    std::filesystem::remove(bv::persist::store_file(folder(), backup));
  }
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!bv::files::write_atomic(bv::persist::store_file(folder(), 0), bytes, bv::files::Flush::None)
           .empty()) {
    std::abort();
  }
  SecuredPlayerPrefs::Reset();
  SecuredPlayerPrefs::Configure(folder(), std::string(bv::persist::fuzz::kDevice),
                                std::string(bv::persist::fuzz::kSuffix));
  SecuredPlayerPrefs::SetSecretKey(bv::persist::fuzz::kSecret);
  const std::string first = read_back();
  if (!SecuredPlayerPrefs::Save()) std::abort();
  SecuredPlayerPrefs::SetSecretKey(bv::persist::fuzz::kSecret);
  if (read_back() != first) std::abort();  // a save must give back what it was given
  return 0;
}

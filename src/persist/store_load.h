#pragma once
// Loading the store: of the files of the set that exist, are regular files of a sane size,
// decrypt, parse as a JSON object and carry a valid signature, the one saved last (the highest
// save count; the earliest in the set among equals) becomes the table. Each rejected file is
// logged; missing files are skipped silently; with none usable the table is empty.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "src/persist/store_key.h"

namespace bv::persist {

// The save count: raised by every save, signed with the rest of the table.
inline constexpr std::string_view kSaveCountKey = "secured-player-prefs-saves";

struct LoadedStore {
  nlohmann::json table = nlohmann::json::object();
  int backup = -1;   // the member that was loaded (0 the current file); -1 for none
  int rejected = 0;  // members that exist but were not usable
};

LoadedStore load_store_table(const std::filesystem::path& folder, std::string_view derived_key,
                             const StoreCipherKey& cipher_key);
// The table of one file's bytes, or nothing (logged with `path`) when they do not pass.
std::optional<nlohmann::json> table_from_bytes(const std::filesystem::path& path,
                                               std::string_view bytes, std::string_view derived_key,
                                               const StoreCipherKey& cipher_key);
// The same for the decrypted text.
std::optional<nlohmann::json> table_from_text(const std::filesystem::path& path,
                                              std::string_view plain, std::string_view derived_key);

}  // namespace bv::persist

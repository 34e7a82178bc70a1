#pragma once
// Loading the store: the first file of the set that exists, decrypts, parses as a JSON object
// and carries a valid signature becomes the table. Each rejected file is logged; missing files
// are skipped silently; with none usable the table is empty.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "src/persist/store_key.h"

namespace bv::persist {

nlohmann::json load_store_table(const std::filesystem::path& folder, std::string_view derived_key,
                                const StoreCipherKey& cipher_key);

}  // namespace bv::persist

/*
 * Reads the members of the store's set in order and keeps the readable table with the highest save
 * count. A file's bytes go through decryption, JSON parsing, an object check, narrowing of
 * integers and the signature check; the first step that fails logs the reason and yields no table.
 * The functions share no state, so the outcome lives only in the LoadedStore that the loop fills.
 */
#include "src/persist/store_load.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/crypto/cipher.h"
#include "engine/log/log.h"
#include "engine/platform/files.h"
#include "src/persist/signature.h"
#include "src/persist/store_files.h"

namespace bv::persist {
namespace {

using nlohmann::json;

// Unsigned values are compared as unsigned: read as int64_t, 18446744073709551615 would turn into
// -1 and appear to fit.
bool fits_int32(const json& number) {
  if (number.is_number_unsigned()) {
    return number.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
  }
  const int64_t value = number.get<int64_t>();
  return value >= std::numeric_limits<int32_t>::min() &&
         value <= std::numeric_limits<int32_t>::max();
}

// Top-level integers become int32 entries; those that do not fit are dropped. Everything else
// (reals, strings, booleans, lists, nested objects) stays as read.
json table_from(json object) {
  for (auto it = object.begin(); it != object.end();) {
    if (!it->is_number_integer()) {
      ++it;
    } else if (fits_int32(*it)) {
      *it = it->get<int32_t>();
      ++it;
    } else {
      // erase returns the iterator of the next entry, so this branch must not advance it again.
      it = object.erase(it);
    }
  }
  return object;
}

void log_corrupted(const std::filesystem::path& path, std::string_view detail) {
  Log::error("Dumped data is corrupted <" + path.string() + ">" + std::string(detail));
}

// A table without an integer count ranks as 0. The int32 read cannot overflow, because table_from
// has already dropped wider integers.
int32_t save_count(const json& table) {
  const auto found = table.find(kSaveCountKey);
  return found != table.end() && found->is_number_integer() ? found->get<int32_t>() : 0;
}

}  // namespace

std::optional<json> table_from_bytes(const std::filesystem::path& path, std::string_view bytes,
                                     std::string_view derived_key,
                                     const StoreCipherKey& cipher_key) {
  const auto plain = crypto::aes256cbc_decrypt(bytes, cipher_key.key, cipher_key.iv);
  if (!plain) {
    log_corrupted(path, " - decryption failed: wrong key, bad padding or truncated file");
    return std::nullopt;
  }
  return table_from_text(path, *plain, derived_key);
}

std::optional<json> table_from_text(const std::filesystem::path& path, std::string_view plain,
                                    std::string_view derived_key) {
  json parsed;
  try {
    parsed = json::parse(plain);
  } catch (const json::exception& error) {
    log_corrupted(path, std::string(" - ") + error.what());
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    log_corrupted(path, " contains: " + std::string(plain));
    return std::nullopt;
  }
  // Narrowing comes before the signature check, so a file holding 4294967296 verifies only if it
  // was signed without that entry.
  json table = table_from(std::move(parsed));
  const auto stored = table.find(kSignatureKey);
  if (stored == table.end() || !stored->is_string() || *stored != signature(table, derived_key)) {
    Log::error("SecuredPrefs: Signature failed - Data is not readable: " + path.string());
    return std::nullopt;
  }
  return table;
}

LoadedStore load_store_table(const std::filesystem::path& folder, std::string_view derived_key,
                             const StoreCipherKey& cipher_key) {
  LoadedStore loaded;
  int32_t newest = 0;
  for (int backup = 0; backup <= kStoreBackups; ++backup) {
    const std::filesystem::path path = store_file(folder, backup);
    const files::FileRead read = files::read_regular(path, kStoreFileLimit);
    if (!read.bytes && read.error.empty()) continue;  // missing
    std::optional<json> table;
    if (read.bytes) {
      table = table_from_bytes(path, *read.bytes, derived_key, cipher_key);
    } else {
      log_corrupted(path, " - " + read.error);
    }
    // The first good table is taken whatever its count; later ones need a strictly higher one.
    // With counts 4, 5, 5 the result is backup 1.
    if (!table) {
      ++loaded.rejected;
    } else if (loaded.backup < 0 || save_count(*table) > newest) {
      // The count must be read before the table is moved from.
      newest = save_count(*table);
      loaded.table = std::move(*table);
      loaded.backup = backup;
    }
  }
  return loaded;
}

}  // namespace bv::persist

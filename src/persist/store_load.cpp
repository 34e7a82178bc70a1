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
      it = object.erase(it);
    }
  }
  return object;
}

void log_corrupted(const std::filesystem::path& path, std::string_view detail) {
  Log::error("Dumped data is corrupted <" + path.string() + ">" + std::string(detail));
}

std::optional<json> read_table(const std::filesystem::path& path, std::string_view derived_key,
                               const StoreCipherKey& cipher_key) {
  const std::optional<std::string> bytes = files::read_all(path);
  if (!bytes) return std::nullopt;
  const auto plain = crypto::aes256cbc_decrypt(*bytes, cipher_key.key, cipher_key.iv);
  if (!plain) {
    log_corrupted(path, " - decryption failed: wrong key, bad padding or truncated file");
    return std::nullopt;
  }
  json parsed;
  try {
    parsed = json::parse(*plain);
  } catch (const json::parse_error& error) {
    log_corrupted(path, std::string(" - ") + error.what());
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    log_corrupted(path, " contains: " + *plain);
    return std::nullopt;
  }
  json table = table_from(std::move(parsed));
  const auto stored = table.find(kSignatureKey);
  if (stored == table.end() || !stored->is_string() || *stored != signature(table, derived_key)) {
    Log::error("SecuredPrefs: Signature failed - Data is not readable: " + path.string());
    return std::nullopt;
  }
  return table;
}

}  // namespace

json load_store_table(const std::filesystem::path& folder, std::string_view derived_key,
                      const StoreCipherKey& cipher_key) {
  for (int backup = 0; backup <= kStoreBackups; ++backup) {
    if (auto table = read_table(store_file(folder, backup), derived_key, cipher_key)) {
      return std::move(*table);
    }
  }
  return json::object();
}

}  // namespace bv::persist

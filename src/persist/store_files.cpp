/*
 * Names the members of the file set and writes the same bytes to each, asking for a durable flush
 * until one write has succeeded.
 */
#include "src/persist/store_files.h"

#include "engine/platform/files.h"

namespace bv::persist {

std::filesystem::path store_file(const std::filesystem::path& folder, int backup) {
  std::filesystem::path path = folder / kStoreFileName;
  // Appends to the file name, where / would start a subfolder: 2 gives
  // "SecuredPlayerPrefs.json.2".
  if (backup > 0) path += "." + std::to_string(backup);
  return path;
}

StoreWriteErrors write_store_files(const std::filesystem::path& folder, std::string_view bytes) {
  StoreWriteErrors errors;
  bool flushed = false;
  for (int backup = 0; backup <= kStoreBackups; ++backup) {
    std::string& error = errors[static_cast<size_t>(backup)];
    error = files::write_atomic(store_file(folder, backup), bytes,
                                flushed ? files::Flush::None : files::Flush::Durable);
    flushed = flushed || error.empty();
  }
  return errors;
}

}  // namespace bv::persist

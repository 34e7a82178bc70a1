#include "src/persist/store_files.h"

#include "engine/platform/files.h"

namespace bv::persist {

std::filesystem::path store_file(const std::filesystem::path& folder, int backup) {
  std::filesystem::path path = folder / kStoreFileName;
  if (backup > 0) path += "." + std::to_string(backup);
  return path;
}

std::string write_store_files(const std::filesystem::path& folder, std::string_view bytes) {
  for (int backup = 0; backup <= kStoreBackups; ++backup) {
    const std::filesystem::path path = store_file(folder, backup);
    const std::string error =
        files::write_atomic(path, bytes, backup == 0 ? files::Flush::Durable : files::Flush::None);
    if (!error.empty()) return path.string() + ": " + error;
  }
  return {};
}

}  // namespace bv::persist

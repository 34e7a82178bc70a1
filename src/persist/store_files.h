#pragma once
// The store's file set in its folder: the current file "SecuredPlayerPrefs.json" and its backups
// ".1" to ".5", read in that order at load.
//
// Saving replaces each file by writing a temporary file beside it and renaming it over the old
// one, so no file is ever torn. Only the current file is flushed to disc (with its folder) before
// the backups are written: it is always read first, so after a power loss it alone decides what
// loads. The backups guard against later damage to the current file; they reach the disc with
// the system's writeback, and at the latest with the next save's flush of the folder, so
// flushing each of them would cost five more disc waits per save for no gain on the load path.
#include <filesystem>
#include <string>
#include <string_view>

namespace bv::persist {

inline constexpr const char* kStoreFileName = "SecuredPlayerPrefs.json";
inline constexpr int kStoreBackups = 5;

// backup 0 is the current file, 1 to 5 the backups.
std::filesystem::path store_file(const std::filesystem::path& folder, int backup);

// Writes bytes as the current file and then as backups 1 to 5. Stops at the first failure, so the
// files not yet written keep their old contents, and returns "<path>: reason"; "" on success.
std::string write_store_files(const std::filesystem::path& folder, std::string_view bytes);

}  // namespace bv::persist

#pragma once
// The store's file set in its folder: the current file "SecuredPlayerPrefs.json" and its backups
// ".1" to ".5", read in that order at load.
//
// Saving never writes a member of the set in place: each is written whole to a temporary file
// beside it that then takes its name in one step, so a crash leaves every member either as it was
// or as it is now, never torn. Only the current file is flushed to disc, with its folder, before
// the backups are written: it is always read first, so after a power loss it alone decides what
// loads, and it is the old or the new save. The backups guard against later damage to the current
// file; they reach the disc with the system's writeback (a power loss within that window can
// leave a recent backup unreadable, which the load skips). Flushing them too would add five disc
// waits to every save, on the player's path, for no gain while the current file is whole.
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

#pragma once
// The store's file set in its folder: the current file "SecuredPlayerPrefs.json" and its backups
// ".1" to ".5", read in that order at load.
//
// Saving never writes a member of the set in place: each is written whole to a temporary file
// beside it that then takes its name in one step, so a crash leaves every member either as it was
// or as it is now, never torn. The first member written is flushed to disc, with its folder,
// before the others are written: normally the current file, or the first backup that could be
// written when it cannot be. Every save carries a count that the load uses to take the newest
// good member, so after a power loss the flushed member decides what loads. The others guard
// against later damage; they reach the disc with the system's writeback (a power loss within that
// window can leave a recent backup unreadable, which the load skips). Flushing them too would add
// five disc waits to every save, on the player's path, for no gain while the flushed one is whole.
//
// A member that cannot be written (a folder in its place, say) is reported and the others are
// still written, so one bad file neither stops saving nor lets a restart roll back.
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace bv::persist {

inline constexpr const char* kStoreFileName = "SecuredPlayerPrefs.json";
inline constexpr int kStoreBackups = 5;

// backup 0 is the current file, 1 to 5 the backups.
std::filesystem::path store_file(const std::filesystem::path& folder, int backup);

// Saves larger than this are refused at load as damaged; a real one is a few kilobytes.
inline constexpr size_t kStoreFileLimit = 1 << 20;

// Writes bytes as the current file and as backups 1 to 5. Returns each member's error ("reason",
// empty when written), indexed as store_file numbers them.
using StoreWriteErrors = std::array<std::string, kStoreBackups + 1>;
StoreWriteErrors write_store_files(const std::filesystem::path& folder, std::string_view bytes);

}  // namespace bv::persist

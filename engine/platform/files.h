#pragma once
// Whole-file helpers. Writes are atomic and durable: the new bytes go to a temporary file beside
// the target, are flushed to disc, renamed over the target, and the folder is flushed, so a crash
// leaves either the old file or the new one, never a torn mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bv::files {

enum class Flush {
  Durable,  // as above
  // The same atomic replacement without the flushes, for copies a power cut may roll back. The
  // names are exchanged rather than renamed over: ext4 pushes a file's data out at a rename that
  // replaces another file (about 170 us a file here), an exchange costs none of that.
  None,
};

// Returns an empty string on success, else the reason (the target is untouched on failure).
std::string write_atomic(const std::filesystem::path& path, std::string_view bytes,
                         Flush flush = Flush::Durable);
std::optional<std::string> read_all(const std::filesystem::path& path);

}  // namespace bv::files

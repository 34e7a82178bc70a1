#pragma once
// Whole-file helpers. Writes are atomic and durable: the new bytes go to a temporary file beside
// the target, are flushed to disc, renamed over the target, and the folder is flushed, so a crash
// leaves either the old file or the new one, never a torn mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bv::files {

// Returns an empty string on success, else the reason (the target is untouched on failure).
std::string write_atomic(const std::filesystem::path& path, std::string_view bytes);
std::optional<std::string> read_all(const std::filesystem::path& path);

}  // namespace bv::files

#pragma once
// Whole-file helpers. Writes are atomic and durable: the new bytes go to a temporary file beside
// the target, are flushed to disc, renamed over the target, and the folder is flushed, so a crash
// leaves either the old file or the new one, never a torn mix.
#include <cstddef>
#include <filesystem>
#include <functional>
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
// Called after each durable write, on the thread that wrote: where the files live in memory
// until their host stores them (the browser's IndexedDB), the front end writes them back there.
void on_durable_write(std::function<void()> hook);

// Reads stop at a size no real file of the game comes near, so a huge or endless file (a link to
// /dev/zero) costs neither the memory nor the time to read it.
inline constexpr size_t kReadLimit = 16 << 20;

struct FileRead {
  std::optional<std::string> bytes;
  std::string error;  // why there are no bytes; empty when the file does not exist (nor its folder)
};
// Reads a whole regular file of at most `max_bytes`. Anything else (a folder, a FIFO, a device)
// is refused without reading or waiting, as is a larger file.
FileRead read_regular(const std::filesystem::path& path, size_t max_bytes = kReadLimit);
// read_regular's bytes, for callers that treat every failure as a missing file.
std::optional<std::string> read_all(const std::filesystem::path& path,
                                    size_t max_bytes = kReadLimit);

}  // namespace bv::files

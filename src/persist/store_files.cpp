#include "src/persist/store_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/platform/files.h"

namespace bv::persist {
namespace {

std::string errno_text(const char* step) {
  return std::string(step) + ": " + std::strerror(errno);
}

// Puts the finished temporary file in place of path. The names are swapped rather than renamed
// over: ext4 pushes a file's data out at a rename that replaces another file (its
// replace-by-rename heuristic), about 170 us per backup here, while an exchange is just as atomic
// for anyone opening path and costs none of that. Falls back to a rename when path does not exist
// yet or the file system cannot exchange.
std::string move_into_place(const std::filesystem::path& temporary,
                            const std::filesystem::path& path) {
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
    ::unlink(temporary.c_str());  // now holds the previous contents
    return {};
  }
  if (errno != ENOENT && errno != EINVAL) return errno_text("rename");
  if (::rename(temporary.c_str(), path.c_str()) != 0) return errno_text("rename");
  return {};
}

// A temporary file swapped into place, like files::write_atomic but without the flushes (see
// the header).
std::string replace_unflushed(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errno_text("open");
  std::string error;
  for (size_t done = 0; done < bytes.size() && error.empty();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n >= 0) {
      done += static_cast<size_t>(n);
    } else if (errno != EINTR) {
      error = errno_text("write");
    }
  }
  if (::close(fd) != 0 && error.empty()) error = errno_text("close");
  if (error.empty()) error = move_into_place(temporary, path);
  if (!error.empty()) ::unlink(temporary.c_str());
  return error;
}

}  // namespace

std::filesystem::path store_file(const std::filesystem::path& folder, int backup) {
  std::filesystem::path path = folder / kStoreFileName;
  if (backup > 0) path += "." + std::to_string(backup);
  return path;
}

std::string write_store_files(const std::filesystem::path& folder, std::string_view bytes) {
  for (int backup = 0; backup <= kStoreBackups; ++backup) {
    const std::filesystem::path path = store_file(folder, backup);
    const std::string error =
        backup == 0 ? files::write_atomic(path, bytes) : replace_unflushed(path, bytes);
    if (!error.empty()) return path.string() + ": " + error;
  }
  return {};
}

}  // namespace bv::persist

#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace bv::files {
namespace {

std::string errno_text(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

std::string write_fd(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno_text("write");
    }
    done += static_cast<size_t>(n);
  }
  return {};
}

// Puts the finished temporary file in place of path by exchanging the names, falling back to a
// rename when path does not exist yet or the file system cannot exchange.
std::string exchange_into_place(const std::filesystem::path& tmp,
                                const std::filesystem::path& path) {
  // An exchange would happily swap in a folder that sits where the file belongs (a rename
  // refuses), and the folder would then block the next write's temporary file.
  struct stat target {};
  if (::lstat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) {
    errno = EISDIR;
    return errno_text("rename");
  }
#ifdef RENAME_EXCHANGE  // not in the browser build's C library: a plain rename there
  if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
    ::unlink(tmp.c_str());  // now holds the previous contents
    return {};
  }
  if (errno != ENOENT && errno != EINVAL) return errno_text("rename");
#endif
  if (::rename(tmp.c_str(), path.c_str()) != 0) return errno_text("rename");
  return {};
}

void sync_folder(const std::filesystem::path& folder) {
  int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

std::function<void()>& durable_write_hook() {
  static std::function<void()> hook;
  return hook;
}

std::string too_large(size_t max_bytes) {
  return "larger than " + std::to_string(max_bytes) + " bytes";
}

// Reads to the end, or until one byte past the cap (the file may have grown since its size
// was taken).
FileRead read_fd(int fd, size_t max_bytes) {
  std::string bytes(std::min<size_t>(max_bytes + 1, 1 << 16), '\0');
  size_t done = 0;
  while (done <= max_bytes) {
    if (done == bytes.size()) bytes.resize(std::min(max_bytes + 1, 2 * bytes.size()));
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {std::nullopt, errno_text("read")};
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  if (done > max_bytes) return {std::nullopt, too_large(max_bytes)};
  bytes.resize(done);
  return {std::move(bytes), {}};
}

}  // namespace

std::string write_atomic(const std::filesystem::path& path, std::string_view bytes, Flush flush) {
  const bool durable = flush == Flush::Durable;
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errno_text("open");
  std::string err = write_fd(fd, bytes);
  if (err.empty() && durable && ::fsync(fd) != 0) err = errno_text("fsync");
  if (::close(fd) != 0 && err.empty()) err = errno_text("close");
  if (err.empty()) {
    if (!durable) {
      err = exchange_into_place(tmp, path);
    } else if (::rename(tmp.c_str(), path.c_str()) != 0) {
      err = errno_text("rename");
    }
  }
  if (!err.empty()) {
    ::unlink(tmp.c_str());
    return err;
  }
  if (durable) {
    sync_folder(path.parent_path());
    if (durable_write_hook()) durable_write_hook()();
  }
  return {};
}

void on_durable_write(std::function<void()> hook) {
  durable_write_hook() = std::move(hook);
}

FileRead read_regular(const std::filesystem::path& path, size_t max_bytes) {
  // Non-blocking, so opening a FIFO with no writer returns at once and is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const bool missing =
        errno == ENOENT || errno == ENOTDIR;  // ENOTDIR: a folder on the way is a file
    return {std::nullopt, missing ? "" : errno_text("open")};
  }
  FileRead result;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.error = errno_text("stat");
  } else if (!S_ISREG(info.st_mode)) {
    result.error = "not a regular file";
  } else if (static_cast<uintmax_t>(info.st_size) > max_bytes) {
    result.error = too_large(max_bytes);
  } else {
    result = read_fd(fd, max_bytes);
  }
  ::close(fd);
  return result;
}

std::optional<std::string> read_all(const std::filesystem::path& path, size_t max_bytes) {
  return read_regular(path, max_bytes).bytes;
}

}  // namespace bv::files

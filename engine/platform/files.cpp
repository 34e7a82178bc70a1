#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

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
  if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
    ::unlink(tmp.c_str());  // now holds the previous contents
    return {};
  }
  if (errno != ENOENT && errno != EINVAL) return errno_text("rename");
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
  if (durable) sync_folder(path.parent_path());
  return {};
}

std::optional<std::string> read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace bv::files

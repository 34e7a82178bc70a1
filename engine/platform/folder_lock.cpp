/*
 * Takes an flock on a file in the folder and keeps its descriptor open as the hold; moving a
 * FolderLock hands the descriptor on, and destroying its owner closes it.
 */
#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bv {

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) {
  // Keeps the moved-from object's destructor from closing the descriptor.
  other.fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FolderTake FolderLock::take(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path file = folder / name;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0)
    return {std::nullopt, false, "cannot make " + file.string() + ": " + std::strerror(errno)};
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return {std::nullopt, true, {}};
    return {std::nullopt, false, "cannot lock " + file.string() + ": " + std::strerror(error)};
  }
  return {FolderLock(fd), false, {}};
}

}  // namespace bv

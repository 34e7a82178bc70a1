#pragma once
// An exclusive hold on a folder for as long as the process keeps it: a lock file inside it,
// flock'ed, so a second program on the same folder learns it is taken, and a crashed one leaves
// nothing to clean up (the system drops the lock with the process).
#include <filesystem>
#include <optional>
#include <string>

namespace bv {

struct FolderTake;

class FolderLock {
 public:
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();

  // Takes `folder`/`name`, creating the file when missing.
  static FolderTake take(const std::filesystem::path& folder, const std::string& name);

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

struct FolderTake {
  std::optional<FolderLock> lock;
  bool busy = false;  // another program holds it
  std::string error;  // else why not: the file cannot be made or locked
};

}  // namespace bv

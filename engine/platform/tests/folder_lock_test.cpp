#include "engine/platform/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/testing/testing.h"

namespace bv {
namespace {

// flock belongs to the open file, so a second program is played by a child process.
bool child_can_take(const std::filesystem::path& folder) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(FolderLock::take(folder, "x.lock").lock ? 0 : 1);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLockTest, OneHolderAtATimeAndFreeOnceReleased) {
  testing::TempDir dir;
  {
    FolderTake held = FolderLock::take(dir.path(), "x.lock");
    ASSERT_TRUE(held.lock) << held.error;
    EXPECT_FALSE(child_can_take(dir.path()));
    FolderTake second = FolderLock::take(dir.path(), "x.lock");  // another open file: refused
    EXPECT_FALSE(second.lock);
    EXPECT_TRUE(second.busy);
  }
  EXPECT_TRUE(child_can_take(dir.path()));
}

TEST(FolderLockTest, AFolderThatCannotHoldTheFileSaysWhy) {
  FolderTake taken = FolderLock::take("/nonexistent/folder", "x.lock");
  EXPECT_FALSE(taken.lock);
  EXPECT_FALSE(taken.busy);
  EXPECT_NE(taken.error.find("/nonexistent/folder/x.lock"), std::string::npos) << taken.error;
}

}  // namespace
}  // namespace bv

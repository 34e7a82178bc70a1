#include "engine/platform/spawn.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bv {
namespace {

std::string errno_text(const std::string& what, int err) {
  return what + ": " + std::strerror(err);
}

// Runs in the forked child, so only async-signal-safe calls: the grandchild execs the program,
// and the child exits at once, so the caller reaps it and init adopts the grandchild. An exec
// failure is reported through the close-on-exec pipe; a successful exec just closes it.
[[noreturn]] void run_grandchild(char* const* args, int report_fd) {
  ::setsid();
  pid_t pid = ::fork();
  if (pid == 0) {
    ::execvp(args[0], args);
    int err = errno;
    (void)!::write(report_fd, &err, sizeof err);
    ::_exit(127);
  }
  if (pid < 0) {
    int err = errno;
    (void)!::write(report_fd, &err, sizeof err);
  }
  ::_exit(0);
}

int read_child_errno(int fd) {
  int err = 0;
  ssize_t n;
  do {
    n = ::read(fd, &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(sizeof err) ? err : 0;
}

}  // namespace

std::string spawn_detached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return "no program to start";
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return errno_text("pipe", errno);
  pid_t child = ::fork();
  if (child < 0) {
    int err = errno;
    ::close(fds[0]);
    ::close(fds[1]);
    return errno_text("fork", err);
  }
  if (child == 0) {
    ::close(fds[0]);
    run_grandchild(args.data(), fds[1]);
  }
  ::close(fds[1]);
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  int err = read_child_errno(fds[0]);
  ::close(fds[0]);
  return err == 0 ? std::string() : errno_text("cannot start " + argv[0], err);
}

}  // namespace bv

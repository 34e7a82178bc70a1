#include "server/testkit/server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace bv::server::testkit {
namespace {

// Starts the server with its standard output on a pipe, and its standard error too when
// `merge_stderr`, or else in `log_file` when one is named; returns the read end.
pid_t spawn_server(const std::vector<std::string>& args, bool merge_stderr, int& read_fd,
                   const std::string& log_file = "", const std::string& cpus = "") {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  if (merge_stderr) {
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  } else if (!log_file.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_file.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
  }
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  // taskset runs the server in its own process (exec), so the pid is the server's.
  std::vector<std::string> all = {BV_SERVER_BINARY};
  if (!cpus.empty()) all = {"/usr/bin/taskset", "-c", cpus, BV_SERVER_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, all.front().c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    throw std::runtime_error("cannot start " + std::string(BV_SERVER_BINARY));
  }
  read_fd = fds[0];
  return pid;
}

// Reads until `done` holds for what was read, the stream ends, or the deadline passes.
template <class Done>
std::string read_until(int fd, std::chrono::milliseconds timeout, Done done) {
  std::string text;
  auto deadline = std::chrono::steady_clock::now() + timeout;
  // `done` sees all the text so far, not just the last piece, so a marker split over two reads is
  // still found.
  while (!done(text)) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd poll_fd{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&poll_fd, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

// The port at the end of the line that holds `marker`, or 0.
int port_on_line(const std::string& text, const std::string& marker) {
  auto start = text.find(marker);
  if (start == std::string::npos) return 0;
  auto end = text.find('\n', start);
  auto colon = text.rfind(':', end);
  if (end == std::string::npos || colon == std::string::npos || colon < start) return 0;
  return std::atoi(text.substr(colon + 1, end - colon - 1).c_str());
}

int exit_code_of(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child ended by a signal follows the shell's convention: SIGKILL, 9, gives 137.
  return 128 + WTERMSIG(status);
}

}  // namespace

Finished run_server_command(const std::vector<std::string>& args) {
  int fd = -1;
  pid_t pid = spawn_server(args, true, fd);
  Finished finished;
  // The output is drained before the wait, since a child that fills the pipe would block in its
  // write and not exit.
  finished.output = read_until(fd, std::chrono::seconds(10), [](const std::string&) {
    return false;  // to the end of the stream
  });
  close(fd);
  // A server that should have exited but serves instead is killed after a grace period, so the
  // test fails rather than hangs.
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // WNOHANG returns 0 while the child still runs, which lets the loop watch the deadline.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  finished.exit_code = exit_code_of(status);
  return finished;
}

ServerProcess::ServerProcess(const std::string& db, const std::vector<std::string>& sets,
                             const std::string& log_file, const std::string& cpus) {
  std::vector<std::string> args = {"--set", "port=0", "--set", "db=" + db};
  for (const auto& set : sets) {
    if (set.rfind("--", 0) == 0) {  // an option: "--config=FILE" passes "--config" "FILE"
      auto equals = set.find('=');
      args.push_back(set.substr(0, equals));
      if (equals != std::string::npos) args.push_back(set.substr(equals + 1));
      continue;
    }
    args.push_back("--set");
    args.push_back(set);
  }
  pid_ = spawn_server(args, false, output_fd_, log_file, cpus);
  // Lines before it (a secret made at first start, the metrics listener) are kept.
  std::string text = read_until(output_fd_, std::chrono::seconds(10), [](const std::string& text) {
    auto at = text.find("listening on");
    return at != std::string::npos && text.find('\n', at) != std::string::npos;
  });
  port_ = port_on_line(text, "listening on");
  if (port_ <= 0) {
    kill();
    throw std::runtime_error("the server did not start: " + text);
  }
  metrics_port_ = port_on_line(text, "metrics on");
  startup_output_ = text;
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) kill();
}

long ServerProcess::peak_rss_kb() const {
  return status_kb("VmHWM:");
}

long ServerProcess::rss_kb() const {
  return status_kb("VmRSS:");
}

long ServerProcess::status_kb(const std::string& field) const {
  if (pid_ <= 0) return -1;
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string key;
  while (status >> key) {
    if (key == field) {
      long kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(1 << 10, '\n');
  }
  return -1;
}

int ServerProcess::stop() {
  if (pid_ <= 0) return exit_code_;
  ::kill(pid_, SIGTERM);
  return wait();
}

void ServerProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  wait();
}

void ServerProcess::signal(int number) {
  if (pid_ > 0) ::kill(pid_, number);
}

int ServerProcess::wait() {
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  output_ = startup_output_;
  if (output_fd_ >= 0) {
    output_ += read_until(output_fd_, std::chrono::seconds(2), [](const std::string&) {
      return false;  // to the end of the stream
    });
    close(output_fd_);
  }
  output_fd_ = -1;
  exit_code_ = exit_code_of(status);
  return exit_code_;
}

}  // namespace bv::server::testkit

#pragma once
// Runs the real brightvault-server as a child process, for the protocol tests and the load run:
// on 127.0.0.1, a free port (port 0, read back from the line the server prints) and a given db.
#include <sys/types.h>

#include <string>
#include <vector>

namespace bv::server::testkit {

struct Finished {
  int exit_code = -1;
  std::string output;  // standard output and standard error together
};

// Runs the server with the arguments to its end (for --help and bad settings).
Finished run_server_command(const std::vector<std::string>& args);

class ServerProcess {
 public:
  // `sets` are "key=value" settings added after port=0 and db=`db`, or options such as
  // "--config=FILE". Its log (standard error) goes to `log_file` when one is named; `cpus` (as
  // taskset -c takes them) keeps it on those cores. Throws when the server does not report its
  // port within ten seconds.
  ServerProcess(const std::string& db, const std::vector<std::string>& sets = {},
                const std::string& log_file = "", const std::string& cpus = "");
  ~ServerProcess();  // kills the server if it still runs
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }
  // The port of the metrics listener; 0 when it has none.
  int metrics_port() const { return metrics_port_; }
  // What the server printed before it was listening, that line included.
  const std::string& startup_output() const { return startup_output_; }
  pid_t pid() const { return pid_; }
  // Peak and present resident memory of the running server, in kB.
  long peak_rss_kb() const;
  long rss_kb() const;
  // SIGTERM, then waits; returns the exit code. Once the server has ended, stop() and kill()
  // signal nothing (a pid of -1 would reach every process) and stop() returns the same code.
  int stop();
  // SIGKILL, then waits.
  void kill();
  // Sends the signal (SIGHUP, say) to the running server.
  void signal(int number);
  // Everything the server printed on its standard output, once it has ended.
  const std::string& output() const { return output_; }

 private:
  int wait();
  long status_kb(const std::string& field) const;  // a field of /proc/PID/status
  pid_t pid_ = -1;
  int exit_code_ = -1;
  int output_fd_ = -1;
  int port_ = 0;
  int metrics_port_ = 0;
  std::string startup_output_;
  std::string output_;
};

}  // namespace bv::server::testkit

/*
 * Writes the line-pay curve as data rows, builds the commands that set up its axes, and runs
 * gnuplot on a script as a child process. The run blocks until gnuplot ends and reports failure as
 * text, with an empty string for success.
 */
#include "src/par/gnuplot.h"

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

extern char** environ;

namespace bv::game::par {

void write_at_least(const ModeReport& m, const std::filesystem::path& file) {
  std::ofstream data(file);
  for (const auto& [x, p] : m.at_least) data << x << ' ' << p << '\n';
}

std::string at_least_plot_commands(const std::string& title) {
  return "set title '" + title +
         "'\nset logscale xy\nset xrange [0.1:10000]\nset yrange [1e-8:1]\nset format y '10^{%L}'\n"
         "set xlabel 'line pay, multiples of the total stake'\nset ylabel 'chance of this or "
         "more'\nset grid\nset key top right\n";
}

std::string run_gnuplot(const std::string& path) {
  // No shell: the folder's name is passed to gnuplot as it is.
  char* const argv[] = {const_cast<char*>("gnuplot"), const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "gnuplot", nullptr, nullptr, argv, environ) != 0)
    return "cannot run gnuplot (install gnuplot-nox)";
  int status = 0;
  // The exit status means something only after a normal exit, so WIFEXITED is tested first; a
  // gnuplot ended by a signal counts as failed too.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "gnuplot failed on " + path;
  return "";
}

}  // namespace bv::game::par

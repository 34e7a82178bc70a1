// The simulator's runs: one job on this process, or several in processes of their own (forked
// once the art exists, so they share it), their reports summed round by round.
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/log/log.h"
#include "engine/widgets/image.h"
#include "src/assets/game_sounds.h"
#include "src/scenes/scene_art.h"
#include "src/sim/sim.h"
#include "src/sim/sim_rounds.h"

namespace bv::game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kProgressEvery = 0.25;  // seconds of wall time between progress lines

// The affinity mask counts the processors this process may run on, which can be fewer than the
// machine has. The fallback is held to at least 1 because sysconf can return -1.
int cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
}

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The running line on stderr: games, speed and the return with its interval.
class Progress {
 public:
  explicit Progress(bool on) : on_(on) {}
  void Show(const SimTally& t) {
    if (!on_ || seconds_since(start_) < next_) return;
    next_ = seconds_since(start_) + kProgressEvery;
    // The carriage return rewrites the same line, and the spaces at the end cover what a longer
    // one left. A return of 0.95123 becomes 95123 and then 95.123%.
    std::cerr << "\r" << t.games << " games, "
              << static_cast<int64_t>(t.games / std::max(1e-9, seconds_since(start_)))
              << " games/s, return " << std::round(t.Return() * 1e5) / 1e3 << "%";
    if (const auto half = t.HalfWidth()) std::cerr << " ± " << std::round(*half * 1e5) / 1e3 << "%";
    std::cerr << "   " << std::flush;
  }
  void End() const {
    if (on_) std::cerr << '\n';
  }

 private:
  bool on_;
  Clock::time_point start_ = Clock::now();
  double next_ = kProgressEvery;
};

// Job `job`'s share of `games`.
std::optional<int64_t> share(std::optional<int64_t> games, int jobs, int job) {
  if (!games) return std::nullopt;
  // The remainder goes to the first jobs, one game apiece: 10 games over 4 jobs are 3, 3, 2 and 2.
  return *games / jobs + (job < *games % jobs ? 1 : 0);
}

nlohmann::ordered_json finish(const SimOptions& o, nlohmann::ordered_json line,
                              const SimTally& figures, int jobs, uint64_t seed, double seconds) {
  nlohmann::ordered_json out{{"math_variant", o.variant}};
  out.update(figures.Results());
  out["jobs"] = jobs;
  out["seed"] = seed;
  out["seconds"] = std::round(seconds * 1000.0) / 1000.0;
  out["games_per_second"] = seconds > 0 ? std::round(figures.games / seconds) : 0.0;
  // A stuck tally makes the run an error even if no text came with it. The figures stay in the
  // result beside the error.
  if (figures.stuck && !line.contains("error")) line["error"] = "the game cycle stopped moving";
  if (line.contains("error")) out["error"] = line["error"];
  return out;
}

// What a job sends after each batch: small enough for one atomic pipe write.
struct Report {
  SimTally figures;
  bool last = false;
  char error[200] = {};
};
static_assert(sizeof(Report) <= PIPE_BUF);
// The report crosses the pipe as raw bytes, so it can hold no pointers to owned memory such as a
// std::string; hence the fixed error array.
static_assert(std::is_trivially_copyable_v<Report>);

// Carries on after a signal or a partial write. False means the report could not be sent, which
// ends the job through its batch callback.
bool write_all(int fd, const Report& report) {
  const auto* bytes = reinterpret_cast<const char*>(&report);
  for (size_t done = 0; done < sizeof report;) {
    const ssize_t n = ::write(fd, bytes + done, sizeof report - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The child's side: its job, every batch reported; it stops once `stop` is set.
[[noreturn]] void run_child(const SimOptions& o, int jobs, int job, uint64_t seed, int fd,
                            const std::atomic<bool>& stop) {
  Log::set_min_level(LogLevel::Warning);  // the start and quit lines, once per job, say nothing
  Report report;
  // simulate_job keeps its running figures in report.figures itself, so the closing report below
  // carries them too.
  const auto line = simulate_job(
      o, share(o.games, jobs, job), job_seed(seed, job),
      [&](const SimTally& figures) {
        report.figures = figures;
        // The report goes out before the flag is read, so the batch that stops the job is still
        // delivered.
        return write_all(fd, report) && !stop.load();
      },
      report.figures);
  // This repeats the last figures as one more report. Sums do not change, since an ended job's
  // last report stands for its later rounds anyway.
  report.last = true;
  if (line.contains("error"))
    std::snprintf(report.error, sizeof report.error, "%s",
                  line["error"].get<std::string>().c_str());
  // The _exit that follows skips the exit handlers and static destructors the child inherited from
  // its parent.
  write_all(fd, report);
  ::_exit(0);
}

struct Child {
  pid_t pid = -1;
  int fd = -1;
  std::string bytes;  // a report read in part
  bool ended = false;
};

// Reads what has come from `child`: false once its pipe has closed.
bool read_reports(Child& child, int job, SimRounds& rounds, nlohmann::ordered_json& line) {
  // A read may end in the middle of a report; the rest waits in child.bytes for the next call.
  char buffer[4 * sizeof(Report)];
  const ssize_t n = ::read(child.fd, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return true;
  // Zero is the end of the pipe, reached once its write end is closed; a failed read is treated
  // alike.
  if (n <= 0) return false;
  child.bytes.append(buffer, static_cast<size_t>(n));
  while (child.bytes.size() >= sizeof(Report)) {
    Report report;
    // Copied out because the bytes in the string need not be aligned for a Report.
    std::memcpy(&report, child.bytes.data(), sizeof report);
    child.bytes.erase(0, sizeof report);
    rounds.Add(job, report.figures);
    if (!report.last) continue;
    child.ended = true;
    rounds.End(job);
    if (report.error[0] && !line.contains("error")) line["error"] = report.error;
  }
  return true;
}

nlohmann::ordered_json simulate_forked(const SimOptions& o, int jobs, uint64_t seed,
                                       bool progress) {
  // The art and the sounds once, before the fork: every job shares them.
  Atlases::set_pixels_wanted(false);
  Mixer::set_heard(false);
  SceneArt::Register();
  if (GameSounds::all().empty()) make_game_sounds();
  // Ordinary memory is private to each process after a fork, so the flag sits in a shared mapping,
  // where the parent's store reaches the jobs.
  auto* stop = static_cast<std::atomic<bool>*>(::mmap(nullptr, sizeof(std::atomic<bool>),
                                                      PROT_READ | PROT_WRITE,
                                                      MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (stop == MAP_FAILED) return {{"error", "cannot share the stop flag"}};
  new (stop) std::atomic<bool>(false);
  const auto start = Clock::now();
  // Text still in the buffers would be copied into the children by the fork.
  std::cout.flush();
  std::cerr.flush();
  std::vector<Child> children(static_cast<size_t>(jobs));
  nlohmann::ordered_json line;
  for (int j = 0; j < jobs; ++j) {
    int fds[2];
    if (::pipe(fds) != 0) {
      line["error"] = std::string("cannot make a pipe: ") + std::strerror(errno);
      break;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      // The child drops the read ends it inherited from earlier jobs; holding them would keep
      // those pipes open after the parent had let go.
      for (int k = 0; k < j; ++k) ::close(children[size_t(k)].fd);
      run_child(o, jobs, j, seed, fds[1], *stop);
    }
    ::close(fds[1]);
    // The parent has closed its write end by now. Otherwise the pipe would not report its end when
    // the child exits, and later children would inherit it.
    if (pid < 0) {
      ::close(fds[0]);
      line["error"] = std::string("cannot start a job: ") + std::strerror(errno);
      break;
    }
    children[size_t(j)] = {pid, fds[0], {}, false};
  }
  SimRounds rounds(jobs, o.precision);
  Progress shown(progress);
  for (;;) {
    std::vector<pollfd> polled;
    // Closed pipes are left out of the poll list, so this maps a place in it back to the job.
    std::vector<int> which;
    for (int j = 0; j < jobs; ++j) {
      if (children[size_t(j)].fd < 0) continue;
      polled.push_back({children[size_t(j)].fd, POLLIN, 0});
      which.push_back(j);
    }
    if (polled.empty()) break;
    // The 250 ms limit lets the progress line move while no report comes. After a signal, revents
    // are still 0 and the loop goes round again.
    if (::poll(polled.data(), polled.size(), 250) < 0 && errno != EINTR) break;
    for (size_t i = 0; i < polled.size(); ++i) {
      // Tests for any event, not just POLLIN: a hang-up has to reach read_reports as well, to be
      // seen as the end.
      if (!polled[i].revents) continue;
      Child& child = children[size_t(which[i])];
      if (read_reports(child, which[i], rounds, line)) continue;
      ::close(child.fd);
      child.fd = -1;
      // A job that died before its last report is ended here, so the rounds stop waiting for it;
      // what it had reported still counts.
      if (!child.ended) {
        rounds.End(which[i]);
        if (!line.contains("error"))
          line["error"] = "job " + std::to_string(which[i]) + " ended without its figures";
      }
    }
    // Reading goes on after the stop until the pipes close, so no job is left blocked on a full
    // pipe. Later reports do not alter the round already met.
    if (rounds.Met()) stop->store(true);
    shown.Show(rounds.Latest());
  }
  // Reaps the children so that none stays behind as a zombie.
  for (const Child& child : children) {
    if (child.pid > 0) ::waitpid(child.pid, nullptr, 0);
  }
  ::munmap(stop, sizeof(std::atomic<bool>));
  shown.End();
  return finish(o, line, rounds.Figures(), jobs, seed, seconds_since(start));
}

nlohmann::ordered_json simulate_here(const SimOptions& o, uint64_t seed, bool progress) {
  const auto start = Clock::now();
  SimRounds rounds(1, o.precision);
  Progress shown(progress);
  SimTally figures;
  // With one job each batch is a whole round, so the run can stop on the very batch that meets the
  // precision.
  const auto line = simulate_job(
      o, o.games, seed,
      [&](const SimTally& t) {
        rounds.Add(0, t);
        shown.Show(t);
        return !rounds.Met();
      },
      figures);
  rounds.End(0);
  shown.End();
  return finish(o, line, rounds.Figures(), 1, seed, seconds_since(start));
}

uint64_t run_seed(const SimOptions& o) {
  // random_device gives 32 bits a draw, so two fill the upper and lower halves. The seed appears
  // in the results, and a run without --seed can be repeated from it.
  return o.seed ? *o.seed : (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
}

}  // namespace

nlohmann::ordered_json simulate(const SimOptions& options, bool progress) {
  return simulate_here(options, run_seed(options), progress);
}

nlohmann::ordered_json simulate_jobs(const SimOptions& options, int jobs, bool progress) {
  return simulate_forked(options, jobs, run_seed(options), progress);
}

int run_sim(int argc, const char* const* argv) {
  SimOptions options = parse_sim_options(argc, argv);
  if (!options.errors.empty()) {
    for (const auto& e : options.errors) std::cerr << "brightvault sim: " << e << '\n';
    std::cerr << "usage: brightvault sim [--games N] [--lines 0|1] [--bet INDEX] [--variant NAME] "
                 "[--seed S] [--jobs N] [--precision P] [--print FILE] [--quiet]\n";
    return 2;
  }
  // The line rewrites itself, which suits a terminal but would clutter a redirected stderr.
  const bool progress = !options.quiet && ::isatty(STDERR_FILENO);
  // An explicit --jobs wins. Without it a print file means one job, since the statistics file
  // comes from a single game.
  const int jobs = options.jobs > 0 ? options.jobs : (options.print_file.empty() ? cores() : 1);
  const uint64_t seed = run_seed(options);
  const nlohmann::ordered_json line = jobs == 1 ? simulate_here(options, seed, progress)
                                                : simulate_forked(options, jobs, seed, progress);
  std::cout << line.dump() << '\n';
  // A failed run still prints its JSON line, with the error in it, and exits with 1.
  return line.contains("error") ? 1 : 0;
}

}  // namespace bv::game

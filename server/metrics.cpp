/*
 * Keeps the request and commit counts and writes them, with figures gathered at scrape time, as
 * one text page. Request handling and the commit path add to the map and the histograms under one
 * mutex. render() holds that mutex only while it prints those numbers; refusals, process figures
 * and pots are added after it is released. The histograms have no lock of their own and rely on
 * Metrics to guard them.
 */
#include "server/metrics.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

namespace bv::server {
namespace {

// Fifteen significant digits print 0.1 as "0.1", without the binary rounding tail that 17 would
// show. The longest result, such as "-1.23456789012345e-308", has 22 characters and fits the
// buffer.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string header(const std::string& name, const char* type, const char* help) {
  return "# HELP " + name + " " + help + "\n# TYPE " + name + " " + type + "\n";
}

// Kinds with a zero count are printed too, so each series exists from the first scrape. The cast
// relies on the Refusal values running from 0 to kRefusalKinds - 1.
std::string refusal_lines(const RefusalCounts& refusals) {
  std::string text = header("brightvault_http_refused_total", "counter",
                            "Connections and requests the HTTP layer refused or cut off, by why.");
  for (std::size_t i = 0; i < kRefusalKinds; ++i) {
    auto kind = static_cast<Refusal>(i);
    text += "brightvault_http_refused_total{reason=\"" + std::string(refusal_name(kind)) + "\"} " +
            std::to_string(refusals.of(kind)) + "\n";
  }
  return text;
}

std::string gauge(const char* name, const char* type, const char* help, double value) {
  return header(name, type, help) + name + " " + number(value) + "\n";
}

// Set as the program loads, which is its start near enough.
const double kStartedAt = static_cast<double>(std::time(nullptr));

// The usual process metrics, from the kernel's view of this process.
std::string process_lines() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // Seconds and microseconds are summed apart: 2 s + 300000 us of user time and 1 s + 900000 us of
  // system time give 3 + 1.2 = 4.2.
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "re")) {
    // Both fields count pages, hence the multiplication by the page size below: 2500 pages of 4096
    // bytes are 10240000 bytes. If the file cannot be opened or parsed, the gauge shows 0.
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  std::error_code error;
  std::size_t fds = 0;
  // The error_code forms keep an unreadable folder from throwing and failing the whole page. The
  // count includes the descriptor this iteration itself holds open.
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd", error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    ++fds;
  }
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  return gauge("process_cpu_seconds_total", "counter", "User and system CPU time spent.", cpu) +
         gauge("process_resident_memory_bytes", "gauge", "Resident memory size.",
               static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE))) +
         gauge("process_open_fds", "gauge", "Open file descriptors.", static_cast<double>(fds)) +
         gauge("process_max_fds", "gauge", "The open-file limit.",
               static_cast<double>(files.rlim_cur)) +
         gauge("process_start_time_seconds", "gauge", "Start of the process, Unix seconds.",
               kStartedAt);
}

}  // namespace

// The bounds must ascend, because observe() stops at the first one that is not below the value.
Histogram::Histogram(std::vector<double> bounds)
    : bounds_(std::move(bounds)), counts_(bounds_.size() + 1, 0) {}

// A value equal to a bound belongs to that bound's bucket, as "le" requires. With bounds 1, 2, 4,
// a value of 2 goes to index 1, 3 to index 2, and 9 to index 3, the +Inf slot.
void Histogram::observe(double value) {
  std::size_t bucket = 0;
  while (bucket < bounds_.size() && value > bounds_[bucket]) ++bucket;
  ++counts_[bucket];
  sum_ += value;
  ++count_;
}

std::string Histogram::render(const std::string& name) const {
  std::string text;
  // The format wants running totals: stored counts 5, 0, 2 are printed as 5, 5, 7, and the +Inf
  // line equals _count.
  std::uint64_t cumulative = 0;
  for (std::size_t i = 0; i <= bounds_.size(); ++i) {
    cumulative += counts_[i];
    std::string le = i < bounds_.size() ? number(bounds_[i]) : "+Inf";
    text += name + "_bucket{le=\"" + le + "\"} " + std::to_string(cumulative) + "\n";
  }
  text += name + "_sum " + number(sum_) + "\n";
  text += name + "_count " + std::to_string(count_) + "\n";
  return text;
}

Metrics::Metrics(std::map<std::string, std::string> routes)
    : routes_(std::move(routes)),
      request_seconds_({0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1}),
      batch_jobs_({1, 2, 4, 8, 16, 32, 64, 128, 256}),
      commit_seconds_({0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1}) {}

void Metrics::count_request(const std::string& path, int status,
                            std::chrono::duration<double> took) {
  // routes_ is const, so the lookup needs no lock. Folding unlisted paths into one label keeps
  // clients from growing requests_ with made-up paths, and keeps their text out of the unescaped
  // label.
  auto route = routes_.find(path);
  std::lock_guard lock(mutex_);
  ++requests_[{route == routes_.end() ? "other" : route->second, status}];
  request_seconds_.observe(took.count());
}

void Metrics::record_commit(std::size_t jobs, std::chrono::duration<double> took) {
  std::lock_guard lock(mutex_);
  batch_jobs_.observe(static_cast<double>(jobs));
  commit_seconds_.observe(took.count());
}

std::string Metrics::render(const std::optional<Pots>& pots) const {
  std::string text;
  {
    std::lock_guard lock(mutex_);
    text +=
        header("brightvault_requests_total", "counter", "Requests answered, by route and status.");
    for (const auto& [key, count] : requests_) {
      text += "brightvault_requests_total{route=\"" + key.first + "\",status=\"" +
              std::to_string(key.second) + "\"} " + std::to_string(count) + "\n";
    }
    text += header("brightvault_request_seconds", "histogram",
                   "Time from a request read whole to its reply made, every route.");
    text += request_seconds_.render("brightvault_request_seconds");
    text += header("brightvault_batch_jobs", "histogram",
                   "Writes committed together in one transaction.");
    text += batch_jobs_.render("brightvault_batch_jobs");
    text += header("brightvault_commit_seconds", "histogram",
                   "Time from the start of a group commit's transaction to its commit.");
    text += commit_seconds_.render("brightvault_commit_seconds");
  }
  // The pointer is read without the mutex, so watch_refusals() has to be called before other
  // threads render, and the counts must outlive this object.
  if (refusals_) text += refusal_lines(*refusals_);
  text += process_lines();
  text += header("brightvault_database_up", "gauge", "1 when the database answered this scrape.");
  text += "brightvault_database_up " + std::string(pots ? "1" : "0") + "\n";
  // Without an answer from the database the pot lines are left out, so a scrape never mistakes an
  // outage for pots worth zero.
  if (pots) {
    text += header("brightvault_pot_value", "gauge", "Value of each pot as stored.");
    for (int i = 0; i < kPotCount; ++i) {
      text += "brightvault_pot_value{pot=\"" + std::to_string(i) + "\"} " +
              std::to_string((*pots)[i].value) + "\n";
    }
  }
  return text;
}

}  // namespace bv::server

// Load run against the real brightvault-server on 127.0.0.1: a bounded number of signed
// "GetMaxPots" (with stake) and "NEWSCORE" posts, or as many as fit in a given time, over
// keep-alive connections, spread over one or more servers on one database, then the books: every
// acknowledged score stored, each pot exactly its seed plus the shares of the acknowledged stake.
// Prints requests per second, latency percentiles (per minute too, in a timed run) and the
// servers' memory. A fault can be injected a third of the way in: one server killed with SIGKILL,
// or PostgreSQL stopped for two seconds. The servers, PostgreSQL and the load clients can each be
// kept on cores of their own.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "server/storage.h"
#include "server/testkit/books.h"
#include "server/testkit/load_client.h"
#include "server/testkit/server_process.h"
#include "server/testkit/test_database.h"

namespace {

using namespace bv::server;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kStake = 25;
const testkit::PotTerms kTerms{{10000, 5000, 2500, 1000}, 10'000};
constexpr const char* kUsage =
    "usage: bench_server [REQUESTS|SECONDSs] [CONNECTIONS] [hmac|md5] [SERVERS] [sqlite|postgres]"
    " [none|kill|db-restart]\n"
    "       [--server-cpus=LIST/LIST...] [--db-cpus=LIST] [--client-cpus=LIST] [--idle=SECONDS]\n"
    "  LIST as taskset -c takes it; server i runs on the i-th LIST (round the ones given).\n"
    "  --idle waits that long after the load and shows the servers' memory again.\n";

struct Run {
  int requests = 200'000;
  int seconds = 0;  // a timed run instead of a count of requests
  int connections = 8;
  std::string protocol = "hmac";
  int servers = 1;
  bool postgres = false;
  std::string fault = "none";
  std::vector<std::string> server_cpus;
  std::string db_cpus;
  std::string client_cpus;
  int idle_seconds = 0;
};

std::vector<std::string> split_at(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The options (--key=value) out of argv; the rest are the positional arguments.
bool take_option(Run& run, const std::string& arg) {
  auto value = [&arg](const char* key) -> std::optional<std::string> {
    std::string prefix = std::string(key) + "=";
    if (arg.rfind(prefix, 0) != 0) return std::nullopt;
    return arg.substr(prefix.size());
  };
  if (auto v = value("--server-cpus")) return run.server_cpus = split_at(*v, '/'), true;
  if (auto v = value("--db-cpus")) return run.db_cpus = *v, true;
  if (auto v = value("--client-cpus")) return run.client_cpus = *v, true;
  if (auto v = value("--idle")) return run.idle_seconds = std::atoi(v->c_str()), true;
  return false;
}

std::optional<Run> parse(int argc, char** argv) {
  Run run;
  std::vector<std::string> args = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--", 0) == 0) {
      if (!take_option(run, arg)) return std::nullopt;
    } else {
      args.push_back(arg);
    }
  }
  argc = static_cast<int>(args.size());
  if (argc > 1 && args[1].back() == 's') {
    run.seconds = std::atoi(args[1].c_str());
    if (run.seconds <= 0) return std::nullopt;
  } else if (argc > 1) {
    run.requests = std::atoi(args[1].c_str());
  }
  if (argc > 2) run.connections = std::atoi(args[2].c_str());
  if (argc > 3) run.protocol = args[3];
  if (argc > 4) run.servers = std::atoi(args[4].c_str());
  if (argc > 5) run.postgres = args[5] == "postgres";
  if (argc > 6) run.fault = args[6];
  bool storage_ok = argc <= 5 || run.postgres || args[5] == "sqlite";
  bool protocol_ok = run.protocol == "hmac" || run.protocol == "md5";
  bool fault_ok =
      run.fault == "none" || run.fault == "kill" || (run.fault == "db-restart" && run.postgres);
  // Each connection's scores are distinct and within the scores' range up to 200 connections.
  bool sized = run.requests > 0 && run.connections > 0 && run.connections <= 200 &&
               run.requests / run.connections < 20'000'000 && run.idle_seconds >= 0;
  if (!sized || run.servers <= 0 || !storage_ok || !protocol_ok || !fault_ok ||
      (!run.postgres && run.servers > 1) || (run.fault == "kill" && run.servers < 2) ||
      (run.fault != "none" && run.seconds > 0)) {
    return std::nullopt;
  }
  return run;
}

// Expects ascending, non-empty input. The index is p times the size, cut to a whole number: p =
// 0.50 of 1000 values reads index 500. The min keeps p = 1 on the last element.
float percentile(const std::vector<float>& sorted, double p) {
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * sorted.size()))];
}

// Runs the fault once a third of the posts are done; returns when it began.
Clock::time_point inject(const Run& run, std::atomic<int>& steps, testkit::ServerProcess& victim,
                         testkit::PostgresCluster* cluster) {
  while (steps < run.requests / 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (run.fault == "kill") {
    auto killed = Clock::now();
    victim.kill();
    std::printf("fault: server 1 of %d killed with SIGKILL after %d posts\n", run.servers,
                steps.load());
    return killed;
  }
  // Taken before the stop begins, so the printed time covers the shutdown, the two seconds' pause
  // and the start.
  auto down = Clock::now();
  cluster->down();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  cluster->up();
  std::chrono::duration<double> took = Clock::now() - down;
  std::printf("fault: PostgreSQL stopped, and ready again %.1f s later, after a third\n",
              took.count());
  return down;
}

// Pins this process, and so the load clients' threads, to `cpus`.
void pin_to(const std::string& cpus) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (const std::string& part : split_at(cpus, ',')) {
    auto range = split_at(part, '-');
    int from = std::atoi(range[0].c_str());
    int to = range.size() > 1 ? std::atoi(range[1].c_str()) : from;
    for (int cpu = from; cpu <= to; ++cpu) CPU_SET(cpu, &set);
  }
  if (sched_setaffinity(0, sizeof set, &set) != 0) {
    throw std::runtime_error("cannot keep the load clients on cpus " + cpus);
  }
}

long resident_kb(const std::vector<std::unique_ptr<testkit::ServerProcess>>& servers) {
  long kb = 0;
  for (const auto& server : servers) kb += std::max(0L, server->rss_kb());
  return kb;
}

struct Latencies {
  std::vector<float> sorted;
  explicit Latencies(std::vector<float> all) : sorted(std::move(all)) {
    std::sort(sorted.begin(), sorted.end());
  }
  float at(double p) const { return sorted.empty() ? 0 : percentile(sorted, p); }
};

// A timed run's minutes: the posts of each, with where each client's began.
void print_minutes(const std::vector<testkit::LoadClient>& clients,
                   const std::vector<std::vector<std::size_t>>& minute_starts,
                   const std::vector<long>& minute_kb, double seconds) {
  for (std::size_t m = 0; m < minute_kb.size(); ++m) {
    std::vector<float> posts;
    for (std::size_t c = 0; c < clients.size(); ++c) {
      const auto& starts = minute_starts[c];
      const auto& latencies = clients[c].latencies_us;
      if (m >= starts.size()) continue;
      std::size_t end = m + 1 < starts.size() ? starts[m + 1] : latencies.size();
      posts.insert(posts.end(), latencies.begin() + starts[m], latencies.begin() + end);
    }
    double length = std::min(60.0, seconds - 60.0 * m);
    Latencies minute(std::move(posts));
    std::printf(
        "minute %2zu: %6.0f requests/s  p50 %.2f ms  p99 %.2f ms  p99.9 %.2f ms  servers' memory "
        "%.1f MB\n",
        m + 1, minute.sorted.size() / length, minute.at(0.5) / 1000, minute.at(0.99) / 1000,
        minute.at(0.999) / 1000, minute_kb[m] / 1024.0);
  }
}

bool measure(const Run& run, const std::string& db, testkit::PostgresCluster* cluster) {
  testkit::Secrets secrets;
  std::vector<std::unique_ptr<testkit::ServerProcess>> servers;
  for (int s = 0; s < run.servers; ++s) {
    std::string cpus = run.server_cpus.empty() ? "" : run.server_cpus[s % run.server_cpus.size()];
    std::vector<std::string> sets = {"protocol=" + run.protocol, "pot_seeds=10000,5000,2500,1000",
                                     "pot_share=0.01", "pot_win_chance=0",
                                     "device_registrations_per_hour=0"};
    for (auto& set : secrets.settings()) sets.push_back(set);
    servers.push_back(std::make_unique<testkit::ServerProcess>(db, sets, "", cpus));
  }
  std::vector<testkit::LoadClient> clients;
  for (int c = 0; c < run.connections; ++c) {
    clients.emplace_back(servers[c % run.servers]->port(), c, kStake,
                         run.protocol == "md5" ? Protocol::Md5 : Protocol::Hmac);
  }
  std::atomic<int> steps{0};
  std::vector<std::thread> threads;
  std::vector<std::vector<std::size_t>> minute_starts(run.connections);
  auto start = Clock::now();
  auto deadline =
      run.seconds > 0 ? start + std::chrono::seconds(run.seconds) : Clock::time_point::max();
  for (int c = 0; c < run.connections; ++c) {
    int share = run.seconds > 0
                    ? std::numeric_limits<int>::max()
                    : run.requests / run.connections + (c < run.requests % run.connections ? 1 : 0);
    threads.emplace_back(
        [&client = clients[c], &starts = minute_starts[c], share, &steps, start, deadline] {
          auto next_minute = start;
          for (int i = 0; i < share; ++i) {
            auto now = Clock::now();
            if (now >= deadline) break;
            if (now >= next_minute) {
              starts.push_back(client.latencies_us.size());
              next_minute += std::chrono::minutes(1);
            }
            if (!client.step()) break;  // its server is gone; the others go on
            ++steps;
          }
        });
  }
  Clock::time_point fault{};
  if (run.fault != "none") fault = inject(run, steps, *servers[0], cluster);
  std::vector<long> minute_kb;
  if (run.seconds > 0) {
    for (auto at = start + std::chrono::minutes(1); at < deadline + std::chrono::minutes(1);
         at += std::chrono::minutes(1)) {
      std::this_thread::sleep_until(std::min(at, deadline));
      minute_kb.push_back(resident_kb(servers));
    }
  }
  for (auto& thread : threads) thread.join();
  std::chrono::duration<double> wall = Clock::now() - start;
  if (run.fault == "db-restart") {
    Clock::time_point last_error{};
    for (const auto& client : clients) last_error = std::max(last_error, client.last_error);
    std::chrono::duration<double> recovery = last_error - fault;
    std::printf("recovery: the last error came %.1f s after the stop\n", recovery.count());
  }
  long peak_kb = 0;
  for (auto& server : servers) peak_kb = std::max(peak_kb, server->peak_rss_kb());
  long end_kb = resident_kb(servers);
  if (run.idle_seconds > 0) std::this_thread::sleep_for(std::chrono::seconds(run.idle_seconds));
  long idle_kb = resident_kb(servers);
  for (auto& server : servers) server->stop();

  std::vector<float> all;
  int errors = 0;
  for (const auto& client : clients) {
    all.insert(all.end(), client.latencies_us.begin(), client.latencies_us.end());
    errors += client.errors;
  }
  Latencies latencies(std::move(all));
  double per_second = latencies.sorted.size() / wall.count();
  const char* storage = run.postgres ? "PostgreSQL" : "SQLite";
  std::printf("requests: %zu over %d connections to %d %s server(s) in %.2f s, %d failed (%s)\n",
              latencies.sorted.size(), run.connections, run.servers, storage, wall.count(), errors,
              run.protocol.c_str());
  std::printf("throughput: %.0f requests/s (half GetMaxPots with stake, half NEWSCORE)\n",
              per_second);
  std::printf("latency us: p50 %.0f  p90 %.0f  p99 %.0f  p99.9 %.0f  max %.0f\n",
              latencies.at(0.50), latencies.at(0.90), latencies.at(0.99), latencies.at(0.999),
              latencies.sorted.empty() ? 0.0f : latencies.sorted.back());
  if (run.seconds > 0) print_minutes(clients, minute_starts, minute_kb, wall.count());
  std::printf("server peak resident memory: %.1f MB\n", peak_kb / 1024.0);
  if (run.idle_seconds > 0) {
    std::printf("servers' memory: %.1f MB at the end of the load, %.1f MB %d s later\n",
                end_kb / 1024.0, idle_kb / 1024.0, run.idle_seconds);
  }
  auto books =
      testkit::check_books(*open_database(db, 1).reads, kTerms, testkit::all_acknowledged(clients));
  std::printf("books: %s%s\n", books.balanced ? "balanced; " : "NOT BALANCED; ",
              books.report.c_str());
  std::printf("| %s | %s | %d | %d | %.0f | %.2f ms | %.2f ms | %d | %s |\n", storage,
              run.protocol.c_str(), run.servers, run.connections, per_second,
              latencies.at(0.50) / 1000, latencies.at(0.99) / 1000, errors,
              books.balanced ? "yes" : "NO");
  // Errors are expected only from the injected fault.
  return books.balanced && (errors == 0 || run.fault != "none");
}

}  // namespace

int main(int argc, char** argv) {
  auto run = parse(argc, argv);
  if (!run) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  auto dir = std::filesystem::temp_directory_path() / ("bv-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  bool ok = false;
  try {
    if (!run->client_cpus.empty()) pin_to(run->client_cpus);
    if (run->postgres) {
      auto cluster = testkit::PostgresCluster::start(dir / "cluster", true, run->db_cpus);
      ok = measure(*run, cluster.fresh_database(), &cluster);
    } else {
      ok = measure(*run, (dir / "bench.db").string(), nullptr);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_server: %s\n", error.what());
  }
  std::filesystem::remove_all(dir);
  return ok ? 0 : 1;
}

// Load run against the real brightvault-server on 127.0.0.1: a bounded number of signed
// "GetMaxPots" (with stake) and "NEWSCORE" posts over keep-alive connections, spread over one or
// more servers on one database, then the books: every acknowledged score stored, each pot exactly
// its seed plus the shares of the acknowledged stake. Prints requests per second, latency
// percentiles and the servers' peak resident memory. A fault can be injected a third of the way
// in: one server killed with SIGKILL, or PostgreSQL stopped for two seconds.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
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
    "usage: bench_server [REQUESTS] [CONNECTIONS] [hmac|md5] [SERVERS] [sqlite|postgres] "
    "[none|kill|db-restart]\n";

struct Run {
  int requests = 200'000;
  int connections = 8;
  std::string protocol = "hmac";
  int servers = 1;
  bool postgres = false;
  std::string fault = "none";
};

std::optional<Run> parse(int argc, char** argv) {
  Run run;
  if (argc > 1) run.requests = std::atoi(argv[1]);
  if (argc > 2) run.connections = std::atoi(argv[2]);
  if (argc > 3) run.protocol = argv[3];
  if (argc > 4) run.servers = std::atoi(argv[4]);
  if (argc > 5) run.postgres = std::string(argv[5]) == "postgres";
  if (argc > 6) run.fault = argv[6];
  bool storage_ok = argc <= 5 || run.postgres || std::string(argv[5]) == "sqlite";
  bool protocol_ok = run.protocol == "hmac" || run.protocol == "md5";
  bool fault_ok =
      run.fault == "none" || run.fault == "kill" || (run.fault == "db-restart" && run.postgres);
  // Each connection's scores are distinct and within the scores' range up to 200 connections.
  bool sized = run.requests > 0 && run.connections > 0 && run.connections <= 200 &&
               run.requests / run.connections < 20'000'000;
  if (!sized || run.servers <= 0 || !storage_ok || !protocol_ok || !fault_ok ||
      (!run.postgres && run.servers > 1) || (run.fault == "kill" && run.servers < 2)) {
    return std::nullopt;
  }
  return run;
}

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
  auto down = Clock::now();
  cluster->down();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  cluster->up();
  std::chrono::duration<double> took = Clock::now() - down;
  std::printf("fault: PostgreSQL stopped, and ready again %.1f s later, after a third\n",
              took.count());
  return down;
}

bool measure(const Run& run, const std::string& db, testkit::PostgresCluster* cluster) {
  testkit::Secrets secrets;
  std::vector<std::unique_ptr<testkit::ServerProcess>> servers;
  for (int s = 0; s < run.servers; ++s) {
    std::vector<std::string> sets = {"protocol=" + run.protocol, "pot_seeds=10000,5000,2500,1000",
                                     "pot_share=0.01", "pot_win_chance=0",
                                     "device_registrations_per_hour=0"};
    for (auto& set : secrets.settings()) sets.push_back(set);
    servers.push_back(std::make_unique<testkit::ServerProcess>(db, sets));
  }
  std::vector<testkit::LoadClient> clients;
  for (int c = 0; c < run.connections; ++c) {
    clients.emplace_back(servers[c % run.servers]->port(), c, kStake,
                         run.protocol == "md5" ? Protocol::Md5 : Protocol::Hmac);
  }
  std::atomic<int> steps{0};
  std::vector<std::thread> threads;
  auto start = Clock::now();
  for (int c = 0; c < run.connections; ++c) {
    int share = run.requests / run.connections + (c < run.requests % run.connections ? 1 : 0);
    threads.emplace_back([&client = clients[c], share, &steps] {
      // A client whose server is gone stops; the others go on.
      for (int i = 0; i < share && client.step(); ++i) ++steps;
    });
  }
  Clock::time_point fault{};
  if (run.fault != "none") fault = inject(run, steps, *servers[0], cluster);
  for (auto& thread : threads) thread.join();
  if (run.fault == "db-restart") {
    Clock::time_point last_error{};
    for (const auto& client : clients) last_error = std::max(last_error, client.last_error);
    std::chrono::duration<double> recovery = last_error - fault;
    std::printf("recovery: the last error came %.1f s after the stop\n", recovery.count());
  }
  std::chrono::duration<double> wall = Clock::now() - start;
  long peak_kb = 0;
  for (auto& server : servers) peak_kb = std::max(peak_kb, server->peak_rss_kb());
  for (auto& server : servers) server->stop();

  std::vector<float> all;
  int errors = 0;
  for (const auto& client : clients) {
    all.insert(all.end(), client.latencies_us.begin(), client.latencies_us.end());
    errors += client.errors;
  }
  std::sort(all.begin(), all.end());
  double per_second = all.size() / wall.count();
  std::printf("requests: %zu over %d connections to %d %s server(s) in %.2f s, %d failed (%s)\n",
              all.size(), run.connections, run.servers, run.postgres ? "PostgreSQL" : "SQLite",
              wall.count(), errors, run.protocol.c_str());
  std::printf("throughput: %.0f requests/s (half GetMaxPots with stake, half NEWSCORE)\n",
              per_second);
  std::printf("latency us: p50 %.0f  p90 %.0f  p99 %.0f  p99.9 %.0f  max %.0f\n",
              percentile(all, 0.50), percentile(all, 0.90), percentile(all, 0.99),
              percentile(all, 0.999), all.back());
  std::printf("server peak resident memory: %.1f MB\n", peak_kb / 1024.0);
  auto books =
      testkit::check_books(*open_database(db, 1).reads, kTerms, testkit::all_acknowledged(clients));
  std::printf("books: %s%s\n", books.balanced ? "balanced; " : "NOT BALANCED; ",
              books.report.c_str());
  std::printf("| %s | %d | %d | %.0f | %.2f ms | %.2f ms | %d | %s |\n",
              run.postgres ? "PostgreSQL" : "SQLite", run.servers, run.connections, per_second,
              percentile(all, 0.50) / 1000, percentile(all, 0.99) / 1000, errors,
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
    if (run->postgres) {
      auto cluster = testkit::PostgresCluster::start(dir / "cluster", true);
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

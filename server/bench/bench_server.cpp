// Load run against the real brightvault-server on 127.0.0.1: a bounded number of signed
// "GetMaxPots" (with stake) and "NEWSCORE" posts over keep-alive connections, then a check that
// nothing acknowledged was lost. Prints requests per second, latency percentiles and the
// server's peak resident memory.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "server/pot_bank.h"
#include "server/sqlite.h"
#include "server/testkit/game_client.h"
#include "server/testkit/server_process.h"

namespace {

using namespace bv::server;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kStake = 25;
constexpr std::int64_t kShareMillionths = 10'000;
const std::array<std::int64_t, kPotCount> kSeeds = {10000, 5000, 2500, 1000};

struct Worker {
  std::vector<float> latencies_us;
  std::vector<std::int64_t> scores;  // acknowledged
  std::int64_t stake = 0;            // acknowledged
  int failures = 0;
};

void run_worker(int port, Protocol protocol, int id, int requests, Worker& worker) {
  testkit::GameClient client(port, protocol);
  worker.latencies_us.reserve(requests);
  for (int i = 0; i < requests; ++i) {
    auto start = Clock::now();
    bool pot = i % 2 == 0;
    // Distinct for every post and within the scores' range for up to 2,000 connections.
    std::int64_t score = std::int64_t{id} * 1'000'000 + i;
    auto reply = pot ? client.get_max_pots(kStake, "bench")
                     : client.post_score("NEWSCORE", "bench", score, "bench-" + std::to_string(id));
    std::chrono::duration<float, std::micro> took = Clock::now() - start;
    worker.latencies_us.push_back(took.count());
    bool ok = reply && reply->status == 200 &&
              (pot ? reply->body.rfind("OK,", 0) == 0 : reply->body == "done");
    if (!ok) {
      ++worker.failures;
    } else if (pot) {
      worker.stake += kStake;
    } else {
      worker.scores.push_back(score);
    }
  }
}

float percentile(const std::vector<float>& sorted, double p) {
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * sorted.size()))];
}

std::array<std::int64_t, kPotCount> stored_pots(Connection& db, std::int64_t& stake_total) {
  std::array<std::int64_t, kPotCount> values{};
  Statement pots(db.handle(), "SELECT id, value, stake_total FROM pots");
  while (pots.step()) {
    values.at(pots.int_at(0)) = pots.int_at(1);
    stake_total = pots.int_at(2);
  }
  return values;
}

bool nothing_lost(const std::filesystem::path& db_path, const std::vector<Worker>& workers) {
  Connection db(db_path);
  std::set<std::int64_t> stored;
  Statement scores(db.handle(), "SELECT score FROM scores");
  while (scores.step()) stored.insert(scores.int_at(0));
  std::size_t acked = 0, missing = 0;
  std::int64_t stake = 0;
  for (const auto& worker : workers) {
    for (auto score : worker.scores) missing += stored.count(score) == 0;
    acked += worker.scores.size();
    stake += worker.stake;
  }
  std::int64_t stake_total = 0;
  auto values = stored_pots(db, stake_total);
  std::int64_t growth = stake * kShareMillionths / kShareScale;
  bool pots_match = stake_total == stake;
  for (int i = 0; i < kPotCount; ++i) pots_match = pots_match && values[i] == kSeeds[i] + growth;
  std::printf("check: %zu scores acknowledged, %zu stored, %zu missing\n", acked, stored.size(),
              missing);
  std::printf(
      "check: stake acknowledged %lld, stored %lld; pots grew by %lld each, expected %lld\n",
      static_cast<long long>(stake), static_cast<long long>(stake_total),
      static_cast<long long>(values[0] - kSeeds[0]), static_cast<long long>(growth));
  return missing == 0 && stored.size() == acked && pots_match;
}

}  // namespace

int main(int argc, char** argv) {
  int requests = argc > 1 ? std::atoi(argv[1]) : 200'000;
  int connections = argc > 2 ? std::atoi(argv[2]) : 8;
  std::string protocol_name = argc > 3 ? argv[3] : "hmac";
  if (requests <= 0 || connections <= 0 || connections > 2000 ||
      requests / connections >= 1'000'000 || (protocol_name != "hmac" && protocol_name != "md5")) {
    std::fprintf(stderr, "usage: bench_server [REQUESTS] [CONNECTIONS] [hmac|md5]\n");
    return 2;
  }
  Protocol protocol = protocol_name == "md5" ? Protocol::Md5 : Protocol::Hmac;
  auto dir = std::filesystem::temp_directory_path() / ("bv-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto db_path = dir / "bench.db";
  testkit::Secrets secrets;
  bool ok = false;
  {
    testkit::ServerProcess server(
        // The caps are raised: every connection of the load comes from 127.0.0.1.
        db_path, {"protocol=" + protocol_name, "hmac_secret=" + secrets.hmac,
                  "max_connections=10000", "max_connections_per_address=10000",
                  "pot_secret=" + secrets.pot, "score_secret=" + secrets.score,
                  "pot_seeds=10000,5000,2500,1000", "pot_share=0.01", "pot_win_chance=0"});
    std::vector<Worker> workers(connections);
    std::vector<std::thread> threads;
    auto start = Clock::now();
    for (int c = 0; c < connections; ++c) {
      int share = requests / connections + (c < requests % connections ? 1 : 0);
      threads.emplace_back(run_worker, server.port(), protocol, c, share, std::ref(workers[c]));
    }
    for (auto& thread : threads) thread.join();
    std::chrono::duration<double> wall = Clock::now() - start;
    long peak_kb = server.peak_rss_kb();
    server.stop();

    std::vector<float> all;
    int failures = 0;
    for (const auto& worker : workers) {
      all.insert(all.end(), worker.latencies_us.begin(), worker.latencies_us.end());
      failures += worker.failures;
    }
    std::sort(all.begin(), all.end());
    std::printf("requests: %zu over %d connections in %.2f s, %d failed (%s protocol)\n",
                all.size(), connections, wall.count(), failures, protocol_name.c_str());
    std::printf("throughput: %.0f requests/s (half GetMaxPots with stake, half NEWSCORE)\n",
                all.size() / wall.count());
    std::printf("latency us: p50 %.0f  p90 %.0f  p99 %.0f  p99.9 %.0f  max %.0f\n",
                percentile(all, 0.50), percentile(all, 0.90), percentile(all, 0.99),
                percentile(all, 0.999), all.back());
    std::printf("server peak resident memory: %.1f MB\n", peak_kb / 1024.0);
    ok = nothing_lost(db_path, workers) && failures == 0;
    std::printf("nothing lost: %s\n", ok ? "yes" : "NO");
  }
  std::filesystem::remove_all(dir);
  return ok ? 0 : 1;
}

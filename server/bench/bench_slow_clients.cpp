// Slow-client run against the real brightvault-server on 127.0.0.1: TRICKLERS connections send a
// request a byte every 100 ms and IDLERS connections send nothing, for SECONDS, while one ordinary
// client posts "GetMaxPots" in a loop (a fresh connection every 50th request). Prints the
// ordinary client's requests per second and latency, how many slow connections the server
// closed and the server's peak resident memory.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/routes.h"
#include "server/testkit/game_client.h"
#include "server/testkit/raw_connection.h"
#include "server/testkit/server_process.h"

namespace {

using namespace bv::server;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Slow {
  std::vector<std::unique_ptr<testkit::RawConnection>> connections;
  int refused = 0;  // could not even connect
};

// A connection that cannot be made is counted and the loop goes on, so the result may hold fewer
// than count connections.
Slow open_connections(int port, int count) {
  Slow slow;
  for (int i = 0; i < count; ++i) {
    try {
      slow.connections.push_back(std::make_unique<testkit::RawConnection>(port));
    } catch (const std::exception&) {
      ++slow.refused;
    }
  }
  return slow;
}

}  // namespace

int main(int argc, char** argv) {
  int tricklers = argc > 1 ? std::atoi(argv[1]) : 64;
  int idlers = argc > 2 ? std::atoi(argv[2]) : 900;
  int seconds = argc > 3 ? std::atoi(argv[3]) : 10;
  if (tricklers < 0 || idlers < 0 || seconds <= 0) {
    std::fprintf(stderr, "usage: bench_slow_clients [TRICKLERS] [IDLERS] [SECONDS]\n");
    return 2;
  }
  auto dir = std::filesystem::temp_directory_path() / ("bv-slow-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  testkit::Secrets secrets;
  int failed = 0;
  {
    testkit::ServerProcess server(dir / "slow.db",
                                  {"hmac_secret=" + secrets.hmac, "device_registrations_per_hour=0",
                                   "max_connections_per_address=10000", "max_connections=10000"});
    Slow trickling = open_connections(server.port(), tricklers);
    Slow idle = open_connections(server.port(), idlers);
    std::atomic<bool> done{false};
    std::thread trickle([&] {
      const std::string request =
          "POST " + std::string(kPotPath) +
          " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + std::string(4096, 'x');
      for (std::size_t at = 0; !done; at = (at + 1) % request.size()) {
        for (auto& connection : trickling.connections) connection->send(request.substr(at, 1));
        std::this_thread::sleep_for(100ms);
      }
    });

    std::vector<float> latencies_ms;
    auto start = Clock::now();
    auto end = start + std::chrono::seconds(seconds);
    std::unique_ptr<testkit::GameClient> client;
    for (int i = 0; Clock::now() < end; ++i) {
      if (i % 50 == 0) {
        client = std::make_unique<testkit::GameClient>(server.port(), Protocol::Hmac, secrets);
        client->set_timeout(5s);
      }
      auto sent = Clock::now();
      auto reply = client->get_max_pots(0);
      std::chrono::duration<float, std::milli> took = Clock::now() - sent;
      latencies_ms.push_back(took.count());
      if (!reply || reply->body.rfind("OK,", 0) != 0) ++failed;
    }
    std::chrono::duration<double> wall = Clock::now() - start;
    done = true;
    trickle.join();
    int trickling_closed = 0, idle_closed = 0;
    for (auto& connection : trickling.connections)
      trickling_closed += connection->closed_within(0ms);
    for (auto& connection : idle.connections) idle_closed += connection->closed_within(0ms);
    long peak_kb = server.peak_rss_kb();
    server.stop();

    std::sort(latencies_ms.begin(), latencies_ms.end());
    auto at = [&](double p) {
      return latencies_ms[std::min(latencies_ms.size() - 1,
                                   static_cast<std::size_t>(p * latencies_ms.size()))];
    };
    std::printf("slow connections: %d trickling a byte every 100 ms, %d idle, for %d s\n",
                tricklers, idlers, seconds);
    std::printf("ordinary client: %zu requests, %.0f requests/s, %d failed\n", latencies_ms.size(),
                latencies_ms.size() / wall.count(), failed);
    std::printf("latency ms: p50 %.2f  p99 %.2f  max %.2f\n", at(0.5), at(0.99),
                latencies_ms.back());
    std::printf("closed by the server: %d of %d trickling, %d of %d idle (%d + %d not connected)\n",
                trickling_closed, tricklers, idle_closed, idlers, trickling.refused, idle.refused);
    std::printf("server peak resident memory: %.1f MB\n", peak_kb / 1024.0);
  }
  std::filesystem::remove_all(dir);
  return failed == 0 ? 0 : 1;
}

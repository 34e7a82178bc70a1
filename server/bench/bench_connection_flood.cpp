// Connection flood against the real brightvault-server on 127.0.0.1: CONNECTIONS connections from
// ADDRESSES loopback addresses (127.0.0.2 on), each sending one byte and then nothing, every one
// of them replaced by a new one each second, for SECONDS; meanwhile a normal client on 127.0.0.1
// sends a signed "GetMaxPots" every 20 ms, each on a fresh connection, as a game opening the
// app. Prints the normal requests' latency (connect to reply), how many failed, and what the
// server shed. Further arguments are settings for the server ("max_connections=5000").
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "server/open_files.h"
#include "server/routes.h"
#include "server/testkit/game_client.h"
#include "server/testkit/raw_connection.h"
#include "server/testkit/server_process.h"

namespace {

using namespace bv::server;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// One flooding connection: opened without waiting, its byte sent once it is connected.
struct Flooder {
  int fd = -1;
  bool sent = false;
};

void drop(Flooder& flooder) {
  if (flooder.fd < 0) return;
  linger reset{1, 0};  // a reset, not TIME_WAIT: a million closed sockets would run out of ports
  ::setsockopt(flooder.fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  ::close(flooder.fd);
  flooder = {};
}

void open_from(Flooder& flooder, int port, int address) {
  flooder.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (flooder.fd < 0) return;
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(0x7f000002u + static_cast<unsigned>(address));
  sockaddr_in remote{};
  remote.sin_family = AF_INET;
  remote.sin_port = htons(static_cast<std::uint16_t>(port));
  remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(flooder.fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      (::connect(flooder.fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0 &&
       errno != EINPROGRESS)) {
    drop(flooder);
  }
}

void send_byte(Flooder& flooder) {
  if (flooder.fd >= 0 && !flooder.sent)
    flooder.sent = ::send(flooder.fd, "P", 1, MSG_NOSIGNAL) == 1;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::string url_encoded(const httplib::Params& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += httplib::detail::encode_query_param(name) + "=" +
            httplib::detail::encode_query_param(value);
  }
  return body;
}

// One normal request on a fresh connection: its latency in ms, or a negative number on failure.
double normal_request(int port, const std::string& key) {
  const auto form = testkit::hmac_form(kPotPath,
                                       {{"CMD", "GetMaxPots"},
                                        {"MODE", "LIVE"},
                                        {"PAR", ""},
                                        {"PARI", "0"},
                                        {"NAME", "player"},
                                        {"uniquedevice", "bench-device"}},
                                       key);
  const std::string body = url_encoded(form);
  const std::string request = "POST " + std::string(kPotPath) +
                              " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                              "Content-Type: application/x-www-form-urlencoded\r\n"
                              "Content-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body;
  const auto start = Clock::now();
  try {
    testkit::RawConnection connection(port);
    connection.send(request);
    const std::string reply = connection.receive(2s);
    std::chrono::duration<double, std::milli> took = Clock::now() - start;
    return reply.find("\r\n\r\nOK,") != std::string::npos ? took.count() : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int connections = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int addresses = argc > 2 ? std::atoi(argv[2]) : 20;
  const int seconds = argc > 3 ? std::atoi(argv[3]) : 20;
  if (connections <= 0 || addresses <= 0 || addresses > 250 || seconds <= 0 || seconds > 600) {
    std::fprintf(
        stderr,
        "usage: bench_connection_flood [CONNECTIONS] [ADDRESSES] [SECONDS] [KEY=VALUE]...\n");
    return 2;
  }
  raise_open_file_limit();
  std::vector<std::string> sets = {"device_registrations_per_hour=0", "metrics_listen=127.0.0.1:0"};
  for (int i = 4; i < argc; ++i) sets.emplace_back(argv[i]);
  auto dir = std::filesystem::temp_directory_path() / ("bv-flood-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  testkit::Secrets secrets;
  for (auto& set : secrets.settings()) sets.push_back(set);
  int failed = 0;
  {
    testkit::ServerProcess server((dir / "flood.db").string(), sets);
    const int port = server.port();
    const std::string key = testkit::GameClient(port).device_key("bench-device");

    std::atomic<bool> done{false};
    std::atomic<long> opened{0};
    std::thread flood([&] {
      std::vector<Flooder> flooders(static_cast<std::size_t>(connections));
      // Each second in 50 slices: a slice's connections are replaced, and the last slice's get
      // their byte (connected by then).
      const int slices = 50;
      const std::size_t per_slice = (flooders.size() + slices - 1) / slices;
      auto next = Clock::now();
      for (std::size_t slice = 0; !done; slice = (slice + 1) % slices) {
        const std::size_t from = slice * per_slice,
                          to = std::min(flooders.size(), from + per_slice);
        const std::size_t last = ((slice + slices - 1) % slices) * per_slice;
        for (std::size_t i = last; i < std::min(flooders.size(), last + per_slice); ++i)
          send_byte(flooders[i]);
        for (std::size_t i = from; i < to; ++i) {
          drop(flooders[i]);
          open_from(flooders[i], port, static_cast<int>(i % static_cast<std::size_t>(addresses)));
          opened += flooders[i].fd >= 0;
        }
        next += 1000ms / slices;
        std::this_thread::sleep_until(next);
      }
      for (auto& flooder : flooders) drop(flooder);
    });

    std::this_thread::sleep_for(1500ms);  // the flood at full strength first
    std::vector<double> latencies_ms;
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    auto next = start;
    while (Clock::now() < end) {
      const double took = normal_request(port, key);
      if (took < 0) {
        ++failed;
        latencies_ms.push_back(2000);
      } else {
        latencies_ms.push_back(took);
      }
      next += 20ms;
      std::this_thread::sleep_until(next);
    }
    done = true;
    flood.join();
    httplib::Client metrics("127.0.0.1", server.metrics_port());
    std::string refused;
    if (auto page = metrics.Get("/metrics")) {
      for (const auto& line : split_lines(page->body)) {
        if (line.rfind("brightvault_http_refused_total{", 0) == 0 &&
            line.substr(line.size() - 2) != " 0")
          refused += "  " + line + "\n";
      }
    }
    const long peak_kb = server.peak_rss_kb();
    server.stop();

    std::sort(latencies_ms.begin(), latencies_ms.end());
    auto at = [&](double p) {
      return latencies_ms[std::min(latencies_ms.size() - 1,
                                   static_cast<std::size_t>(p * latencies_ms.size()))];
    };
    const auto within = std::count_if(latencies_ms.begin(), latencies_ms.end(),
                                      [](double ms) { return ms <= 100; });
    std::printf(
        "flood: %d one-byte connections from %d addresses, each renewed every second, "
        "%ld opened in %d s\n",
        connections, addresses, opened.load(), seconds);
    std::printf("normal requests (fresh connection each): %zu, %d failed, %.2f %% within 100 ms\n",
                latencies_ms.size(), failed, 100.0 * within / latencies_ms.size());
    std::printf("latency ms: p50 %.2f  p99 %.2f  max %.2f\n", at(0.5), at(0.99),
                latencies_ms.back());
    std::printf("server peak resident memory: %.1f MB\nrefused by the HTTP layer:\n%s",
                peak_kb / 1024.0, refused.c_str());
  }
  std::filesystem::remove_all(dir);
  return failed == 0 ? 0 : 1;
}

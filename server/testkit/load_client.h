#pragma once
// One client's part of a load on the real server: alternately a signed "NEWSCORE" (each score
// unique to this client) and a "GetMaxPots" reporting stake, over one keep-alive connection,
// keeping what the server acknowledged for the books and each request's latency.
#include <chrono>
#include <cstdint>
#include <vector>

#include "server/testkit/books.h"
#include "server/testkit/game_client.h"

namespace bv::server::testkit {

class LoadClient {
 public:
  LoadClient(int port, int id, std::int64_t stake, Protocol protocol = Protocol::Hmac);

  // Sends the next post; false when the server could not be reached (it may be gone).
  bool step();

  Acknowledged acknowledged;
  std::vector<float> latencies_us;
  int errors = 0;  // replies that refused or failed the post
  std::chrono::steady_clock::time_point last_error{};

 private:
  GameClient client_;
  int id_;
  std::int64_t stake_;
  std::int64_t steps_ = 0;
};

// The acknowledged posts of several clients together.
Acknowledged all_acknowledged(const std::vector<LoadClient>& clients);

}  // namespace bv::server::testkit

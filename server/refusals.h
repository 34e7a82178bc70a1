#pragma once
// What the HTTP layer refuses or cuts off before a request reaches a route, counted for
// /metrics. Shared by every thread.
#include <array>
#include <atomic>
#include <cstdint>

namespace bv::server {

enum class Refusal {
  Shed,            // closed to make room for a new connection
  Refused,         // a new connection refused (every open one was being handled)
  HeaderTimeout,   // headers not whole within header_timeout
  RequestTimeout,  // request not whole within request_timeout
  Malformed,       // not HTTP (400)
  HeaderTooLarge,  // 431
  BodyTooLarge,    // 413
  TlsHandshake,    // a TLS handshake that failed or timed out
};
inline constexpr std::size_t kRefusalKinds = 8;

// The label of each kind on /metrics.
const char* refusal_name(Refusal kind);

class RefusalCounts {
 public:
  void count(Refusal kind, std::uint64_t times = 1) {
    counts_[static_cast<std::size_t>(kind)].fetch_add(times);
  }
  std::uint64_t of(Refusal kind) const { return counts_[static_cast<std::size_t>(kind)].load(); }

 private:
  std::array<std::atomic<std::uint64_t>, kRefusalKinds> counts_{};
};

}  // namespace bv::server

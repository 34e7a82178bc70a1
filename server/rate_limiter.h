#pragma once
// Per-address request limit: a token bucket per remote address that refills at the set rate and
// holds at most one second's worth. Shared by all worker threads.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace bv::server {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  explicit RateLimiter(int per_second);  // 0 lets everything through

  bool allow(const std::string& address, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens;
    Clock::time_point refilled;
  };
  void forget_idle(Clock::time_point now);

  double rate_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace bv::server

#pragma once
// A request limit per key (a remote address, a device): a token bucket per key that refills at the
// set rate and holds at most `burst` tokens. Shared by all worker threads.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace bv::server {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  // A rate of 0 lets everything through.
  explicit RateLimiter(int per_second) : RateLimiter(per_second, per_second) {}
  RateLimiter(double per_second, double burst);

  bool allow(const std::string& key, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens;
    Clock::time_point refilled;
  };
  void forget_idle(Clock::time_point now);

  double rate_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace bv::server

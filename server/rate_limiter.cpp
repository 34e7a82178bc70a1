/*
 * Refills buckets on demand from the time since their last use, so no timer is needed. One mutex
 * guards the map and its buckets.
 */
#include "server/rate_limiter.h"

#include <algorithm>

namespace bv::server {
namespace {

constexpr std::size_t kMaxTracked = 100'000;

}  // namespace

RateLimiter::RateLimiter(double per_second, double burst) : rate_(per_second), burst_(burst) {}

bool RateLimiter::allow(const std::string& key, Clock::time_point now) {
  if (rate_ <= 0) return true;
  std::lock_guard lock(mutex_);
  // Sweeping comes before the lookup, since it could otherwise erase the bucket in use.
  if (buckets_.size() >= kMaxTracked) forget_idle(now);
  auto [it, added] = buckets_.try_emplace(key, Bucket{burst_, now});
  Bucket& bucket = it->second;
  std::chrono::duration<double> elapsed = now - bucket.refilled;
  // At 10 a minute, 3 seconds bring back half a token; a refused call keeps that half for the
  // next.
  bucket.tokens = std::min(burst_, bucket.tokens + elapsed.count() * rate_);
  bucket.refilled = now;
  if (bucket.tokens < 1.0) return false;
  bucket.tokens -= 1.0;
  return true;
}

// A bucket that has refilled completely is the same as no bucket.
void RateLimiter::forget_idle(Clock::time_point now) {
  std::erase_if(buckets_, [&](const auto& entry) {
    std::chrono::duration<double> idle = now - entry.second.refilled;
    return idle.count() * rate_ >= burst_;
  });
}

}  // namespace bv::server

/*
 * Groups the keys seen by post time, so stale ones are dropped as one range from the front of the
 * map.
 */
#include "server/replay_guard.h"

namespace bv::server {

ReplayGuard::ReplayGuard(std::int64_t window_seconds, std::int64_t started_at)
    : window_(window_seconds), started_at_(started_at) {}

ReplayGuard::Verdict ReplayGuard::admit(std::int64_t post_time, std::uint64_t key,
                                        std::int64_t now) {
  // Both edges are admitted: with a window of 300 at time 1000, posts from 700 to 1300 pass,
  // unless the server started later than their time.
  if (post_time < window_start(now) || post_time > now + window_ || post_time < started_at_) {
    return Verdict::Stale;
  }
  std::lock_guard lock(mutex_);
  if (!seen_[post_time].insert(key).second) return Verdict::Replayed;
  ++held_;
  return Verdict::Fresh;
}

std::size_t ReplayGuard::forget_stale(std::int64_t now) {
  std::lock_guard lock(mutex_);
  auto end = seen_.lower_bound(window_start(now));
  // Sizes are subtracted before the erase, while the sets still exist.
  for (auto second = seen_.begin(); second != end; ++second) held_ -= second->second.size();
  seen_.erase(seen_.begin(), end);
  return held_;
}

}  // namespace bv::server

#pragma once
// Remembers the signed posts seen within the replay window, so each is accepted once. A post
// carries its own time; one whose time is outside the window around the server's clock, or
// before the server started (it may have been seen by an earlier run), is refused, so only the
// posts of the window need remembering. Shared by every thread. This is the server's own quick
// look; the database notes each post too (SignedPost), for the servers that share it.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <unordered_set>

namespace bv::server {

// A post under the signed protocol, noted in the database with what it writes, so a copy sent
// to another server on the same database within the window is refused as well.
struct SignedPost {
  std::uint64_t key = 0;          // 64 bits of its signature
  std::int64_t time = 0;          // its own time
  std::int64_t window_start = 0;  // older posts are refused as stale and need no keeping
};

class ReplayGuard {
 public:
  ReplayGuard(std::int64_t window_seconds, std::int64_t started_at);

  enum class Verdict { Fresh, Stale, Replayed };
  // `key` identifies the post (its signature); times are Unix seconds.
  Verdict admit(std::int64_t post_time, std::uint64_t key, std::int64_t now);
  // The oldest post time admitted at `now`.
  std::int64_t window_start(std::int64_t now) const { return now - window_; }
  // Forgets the posts older than the window at `now` (the pruner's job, once a second); returns
  // how many it still holds.
  std::size_t forget_stale(std::int64_t now);

 private:
  std::int64_t window_;
  std::int64_t started_at_;
  std::mutex mutex_;
  std::map<std::int64_t, std::unordered_set<std::uint64_t>> seen_;  // by post time
  std::size_t held_ = 0;
};

}  // namespace bv::server

#include "server/pruner.h"

#include <malloc.h>

#include <algorithm>

namespace bv::server {

Pruner::Pruner(ReplayGuard& guard, Writer& writer, std::function<std::int64_t()> now)
    : guard_(guard),
      writer_(writer),
      now_(std::move(now)),
      every_(std::chrono::seconds(1), [this] { prune(); }) {}

void Pruner::prune() {
  std::int64_t now = now_();
  std::size_t held = guard_.forget_stale(now);
  // The request threads' arenas keep freed memory until asked to give it back. Giving it back
  // costs every core running the server a TLB flush, so it is done once the posts held have
  // halved since (a load is ending), not every second.
  if (held < held_at_trim_ / 2) {
    malloc_trim(0);
    held_at_trim_ = held;
  }
  held_at_trim_ = std::max(held_at_trim_, held);
  std::int64_t start = guard_.window_start(now);
  try {
    writer_.submit([start](Transaction& transaction) { transaction.forget_posts(start); }).get();
  } catch (const std::exception&) {
    // The writer has said why; the next round prunes what this one left.
  }
}

}  // namespace bv::server

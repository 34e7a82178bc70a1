#pragma once
// Once a second drops the signed posts the replay window has passed, from the server's memory and,
// through the writer, from the database: both shrink again once a load is over, and no request
// waits for a large prune.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "server/periodic.h"
#include "server/replay_guard.h"
#include "server/writer.h"

namespace bv::server {

class Pruner {
 public:
  // `now` gives the Unix time in seconds.
  Pruner(ReplayGuard& guard, Writer& writer, std::function<std::int64_t()> now);

 private:
  void prune();

  ReplayGuard& guard_;
  Writer& writer_;
  std::function<std::int64_t()> now_;
  std::size_t held_at_trim_ = 0;  // posts the guard held at the last trim, or its peak since
  Periodic every_;
};

}  // namespace bv::server

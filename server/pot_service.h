#pragma once
// Answers the pot script. Reported stake and granted wins change the pots through the writer, so
// a reply carries only values that have been committed.
#include <mutex>
#include <random>
#include <string>

#include "server/post_check.h"
#include "server/pot_asks.h"
#include "server/protocol.h"
#include "server/rate_limiter.h"
#include "server/server_settings.h"
#include "server/writer.h"

namespace bv::server {

class PotService {
 public:
  // "AskPotWin" is limited to `asks_per_minute` per device (per NAME for posts without one); 0 is
  // no limit. Each device also earns its questions with its reported stake (`asks`). `seed`
  // seeds the pot draws.
  PotService(Writer& writer, PostCheck check, Message message, int asks_per_minute,
             PotAskRules asks, std::uint64_t seed = std::random_device{}());

  Reply handle(const Fields& fields);
  // From any thread; replies from now on carry it.
  void set_message(Message message);

 private:
  Writer& writer_;
  PostCheck check_;
  Message message() const;

  mutable std::mutex message_mutex_;
  Message message_;
  RateLimiter asks_;
  EarnedAsks earned_;
  std::mt19937_64 random_;  // used by writer jobs only
};

}  // namespace bv::server

#pragma once
// What both stores make of the rows they read: the pots as their rows and the stake counters
// say they stand now, and which of a batch's signed posts an insert took.
#include <cstdint>
#include <vector>

#include "server/storage.h"

namespace bv::server {

// A pot's row: the pot as last written and the share of each unit of stake reported since.
struct PotRow {
  Pot pot;
  std::int64_t share_millionths = 0;
};

// The pot with all stake reported up to `stake_total` counted in.
Pot counted_up_to(const PotRow& row, std::int64_t stake_total);

// For each of `posts`, whether it is among the rows the insert `returned` (those it took): each
// at most once, so a post twice in one batch is new only the first time.
std::vector<bool> taken_posts(const std::vector<SeenPost>& posts,
                              const std::vector<SeenPost>& returned);

}  // namespace bv::server

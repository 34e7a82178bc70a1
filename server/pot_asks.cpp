#include "server/pot_asks.h"

#include <algorithm>

namespace bv::server {
namespace {

// About 100 MB at most; devices beyond it earn nothing until room is made.
constexpr std::size_t kMaxDevices = 1'000'000;

}  // namespace

EarnedAsks::EarnedAsks(PotAskRules rules) : rules_(rules) {}

bool EarnedAsks::report(const std::string& device, std::int64_t stake, bool ask) {
  if (rules_.stake_per_ask <= 0) return true;
  std::lock_guard lock(mutex_);
  auto found = earned_.find(device);
  if (found == earned_.end()) {
    if (stake == 0) return !ask;
    if (earned_.size() >= kMaxDevices) make_room();
    if (earned_.size() >= kMaxDevices) return !ask;
    found = earned_.emplace(device, 0).first;
  }
  // A refused question's stake is not kept: the game reports it again.
  const std::int64_t units = std::min(found->second + stake, rules_.stake_per_ask * rules_.burst);
  if (ask && units < rules_.stake_per_ask) return false;
  found->second = ask ? units - rules_.stake_per_ask : units;
  return true;
}

// A bucket without a whole question in it is worth little more than none.
void EarnedAsks::make_room() {
  std::erase_if(earned_, [this](const auto& entry) { return entry.second < rules_.stake_per_ask; });
}

}  // namespace bv::server

#pragma once
// Pot questions ("AskPotWin") are earned by reported stake: each device has a bucket that its
// reported stake ("PARI", of either command) fills at one question per `stake_per_ask` units,
// holding at most `burst`; a question takes one. The game asks at every top game, which the
// exact report (`brightvault par`) has at one in 148 games; a game stakes at least
// kLeastGameStake, so the default earns a question with every game: 148 times the rate at which
// top games come, the slack that lets a top game on a device's very first game be asked. A
// device that reported nothing, such as a made-up one, has nothing to ask with.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace bv::server {

// Twenty lines at the least bet.
inline constexpr std::int64_t kLeastGameStake = 20;

struct PotAskRules {
  std::int64_t stake_per_ask = kLeastGameStake;  // 0: questions are not counted
  std::int64_t burst = 20;
};

class EarnedAsks {
 public:
  explicit EarnedAsks(PotAskRules rules);

  // Adds what `stake` earns to the device's bucket, then takes a question from it when `ask`;
  // false, and the bucket as it was, when it had none to give.
  bool report(const std::string& device, std::int64_t stake, bool ask);

 private:
  void make_room();

  PotAskRules rules_;
  std::mutex mutex_;
  // Stake units, so nothing is lost to rounding: a question costs `stake_per_ask`.
  std::unordered_map<std::string, std::int64_t> earned_;
};

}  // namespace bv::server

#include "server/pot_bank.h"

#include <algorithm>

namespace bv::server {

Pot grown(Pot pot, std::int64_t stake, std::int64_t share_millionths) {
  // A pot written long ago may have a lifetime's stake to count in: 128 bits never overflow.
  __int128 growth = static_cast<__int128>(stake) * share_millionths + pot.residue;
  pot.value =
      static_cast<std::int64_t>(std::min<__int128>(kPotMax, pot.value + growth / kShareScale));
  pot.residue = static_cast<std::int64_t>(growth % kShareScale);
  pot.stake_total += stake;
  return pot;
}

PotBank::PotBank(std::array<Pot, kPotCount> pots, PotRules rules) : pots_(pots), rules_(rules) {}

void PotBank::contribute(std::int64_t stake) {
  for (Pot& pot : pots_) pot = grown(pot, stake, rules_.share_millionths);
}

std::optional<int> PotBank::draw_win(std::mt19937_64& random) const {
  if (!std::bernoulli_distribution(rules_.win_chance)(random)) return std::nullopt;
  std::array<double, kPotCount> weights{};
  for (int i = 0; i < kPotCount; ++i) {
    // The floor of 1 avoids a division by zero. Pots of 10000 and 1000 weigh 0.0001 and 0.001, so
    // the smaller wins ten times as often.
    weights[i] = 1.0 / static_cast<double>(std::max<std::int64_t>(pots_[i].value, 1));
  }
  std::discrete_distribution<int> which(weights.begin(), weights.end());
  return which(random);
}

std::int64_t PotBank::reset(int pot) {
  Pot& won = pots_.at(pot);
  std::int64_t value = won.value;
  won.value = won.seed;  // the carried fraction stays: it belongs to the stakes still to come
  return value;
}

PotValues PotBank::values() const {
  PotValues values{};
  for (int i = 0; i < kPotCount; ++i) values[i] = pots_[i].value;
  return values;
}

}  // namespace bv::server

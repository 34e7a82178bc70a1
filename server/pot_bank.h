#pragma once
// The four progressive pots and their rules: every reported stake adds a share to each pot (the
// fractions of a unit are carried, so no stake is lost to rounding), a pot question wins with a
// set chance, larger pots being proportionally rarer, and a won pot goes back to its seed.
// A pot grows the same whether its stakes are added one by one or as their sum, so a stored pot
// can count in all the stake reported since it was written in one step (`grown`).
// One bank lives for one transaction, on the writer thread, so it needs no lock.
#include <array>
#include <cstdint>
#include <optional>
#include <random>

namespace bv::server {

constexpr int kPotCount = 4;
constexpr std::int64_t kPotMax = 100'000'000;  // the game's meters stop there
constexpr std::int64_t kShareScale = 1'000'000;

struct Pot {
  std::int64_t seed = 0;
  std::int64_t value = 0;
  std::int64_t residue = 0;      // carried fraction of a unit, in millionths
  std::int64_t stake_total = 0;  // all stake ever reported to this pot, counted in `value`
};

// `pot` with `stake` more reported to it, each unit adding `share_millionths` of a unit.
Pot grown(Pot pot, std::int64_t stake, std::int64_t share_millionths);

using PotValues = std::array<std::int64_t, kPotCount>;

struct PotRules {
  std::int64_t share_millionths = 10'000;  // of each reported unit, to each pot
  double win_chance = 0.01;                // of one pot question
};

class PotBank {
 public:
  PotBank(std::array<Pot, kPotCount> pots, PotRules rules);

  void contribute(std::int64_t stake);
  // Decides whether one pot question wins, and which pot.
  std::optional<int> draw_win(std::mt19937_64& random) const;
  // Pays out the pot: returns its value and puts it back to its seed, keeping the carried fraction.
  std::int64_t reset(int pot);
  // Puts a pot as it is now stored in place of the bank's (another server may have changed it).
  void replace(int pot, const Pot& stored) { pots_.at(pot) = stored; }

  const std::array<Pot, kPotCount>& pots() const { return pots_; }
  PotValues values() const;

 private:
  std::array<Pot, kPotCount> pots_;
  PotRules rules_;
};

}  // namespace bv::server

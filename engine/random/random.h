#pragma once
// The engine's uniform integer generator. One process-wide stream, seedable (`--seed`), so a
// seeded run repeats exactly. Draws are unbiased (rejection, never modulo).
#include <cstdint>
#include <functional>
#include <random>

namespace bv {

class Random {
 public:
  // A uniform integer in [min, max_exclusive). Returns min when the range is empty.
  static int32_t range(int32_t min, int32_t max_exclusive);
  // A uniform real in [0, 1).
  static double unit();
  static void seed(uint64_t seed);
  // Tests replace the draw of `range` with a function of (min, max_exclusive); empty restores.
  using Override = std::function<int32_t(int32_t, int32_t)>;
  static void set_override(Override fn);

 private:
  static std::mt19937_64& engine();
};

}  // namespace bv

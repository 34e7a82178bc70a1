/*
 * Draws from one shared generator that starts from a random seed until seed() replaces it. An
 * installed override takes over range() completely, even for empty ranges, while unit() ignores
 * it.
 */
#include "engine/random/random.h"

namespace bv {
namespace {
Random::Override& override_fn() {
  static Random::Override fn;
  return fn;
}
}  // namespace

std::mt19937_64& Random::engine() {
  static std::mt19937_64 e{std::random_device{}()};
  return e;
}

int32_t Random::range(int32_t min, int32_t max_exclusive) {
  if (override_fn()) return override_fn()(min, max_exclusive);
  if (max_exclusive <= min) return min;
  // Widening first keeps the subtraction from overflowing when the range spans nearly all of
  // int32_t.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max_exclusive) - min);
  // Rejection sampling: discard the top partial block so every value is equally likely.
  const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  uint64_t x;
  do {
    x = engine()();
  } while (x >= limit);
  return static_cast<int32_t>(min + static_cast<int64_t>(x % span));
}

double Random::unit() {
  // The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53.
  return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

void Random::seed(uint64_t s) {
  engine().seed(s);
}

void Random::set_override(Override fn) {
  override_fn() = std::move(fn);
}

}  // namespace bv

/*
 * Keeps reset callbacks and, after emptying the world, runs them in the order they were
 * registered.
 */
#include "engine/core/statics.h"

#include <vector>

#include "engine/core/world.h"

namespace bv {
namespace {
// Built on first use, because callbacks can register during static initialisation, when a global
// list might not exist yet.
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void StaticState::on_reset(std::function<void()> fn) {
  resets().push_back(std::move(fn));
}

void StaticState::reset_all() {
  World::reset();
  for (auto& fn : resets()) fn();
}

}  // namespace bv

#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/statics.h"
#include "engine/core/world.h"

namespace bv::testing {

// A fresh world per test, stepped at the fixed 1/60 s.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { StaticState::reset_all(); }
  void TearDown() override { StaticState::reset_all(); }
  static void step(int n = 1) {
    for (int i = 0; i < n; ++i) World::step_fixed();
  }
  // Steps frames, a millisecond of real time apart (for replies from another process), until
  // `done`; false once `wall_seconds` have passed without it.
  static bool step_until(const std::function<bool()>& done, double wall_seconds = 10) {
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(static_cast<int>(wall_seconds * 1000));
    while (std::chrono::steady_clock::now() < until) {
      if (done()) return true;
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

}  // namespace bv::testing

#pragma once
#include <gtest/gtest.h>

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
};

}  // namespace bv::testing

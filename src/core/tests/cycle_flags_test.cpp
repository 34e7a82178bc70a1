/*
 * Checks that holds pause the flow independently of each other, that the newest named one is
 * presented, and that a reset cuts off older holds.
 */
#include "src/core/cycle_flags.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace bv::game {
namespace {

class CycleFlagsTest : public ::testing::Test {
 protected:
  // The holds are static, so each test starts and ends with an empty list.
  void SetUp() override { CycleFlags::reset(); }
  void TearDown() override { CycleFlags::reset(); }
};

TEST_F(CycleFlagsTest, OverlappingHoldsReleaseOnlyTheirOwn) {
  // Built in place because a FlowHold can be neither copied nor moved.
  std::optional<FlowHold> reseed(std::in_place, "gc_reseed");
  auto trill = std::make_unique<FlowHold>("bet_trill");
  EXPECT_TRUE(CycleFlags::PauseFlow);
  EXPECT_STREQ(CycleFlags::Presenting(), "bet_trill");
  reseed.reset();  // the older routine ends first
  EXPECT_TRUE(CycleFlags::PauseFlow) << "the trill still holds the machine";
  EXPECT_STREQ(CycleFlags::Presenting(), "bet_trill");
  trill->release();
  trill->release();  // a second release is nothing
  EXPECT_FALSE(CycleFlags::PauseFlow);
  EXPECT_EQ(CycleFlags::Presenting(), nullptr);
}

TEST_F(CycleFlagsTest, AnUnnamedHoldPausesButPresentsTheNamedOneBelowIt) {
  FlowHold lines("line_wins");
  // Newer but without a name, so Presenting has to look past it.
  FlowHold popup;
  EXPECT_TRUE(CycleFlags::PauseFlow);
  EXPECT_STREQ(CycleFlags::Presenting(), "line_wins");
}

TEST_F(CycleFlagsTest, AResetForgetsEveryHoldAndALaterReleaseChangesNothing) {
  auto stale = std::make_unique<FlowHold>("bank_transfer");
  CycleFlags::reset();
  // The flow is free although stale is still alive and unreleased.
  EXPECT_FALSE(CycleFlags::PauseFlow);
  FlowHold fresh("line_wins");
  stale.reset();  // taken before the reset: it must not release the new hold
  EXPECT_TRUE(CycleFlags::PauseFlow);
  EXPECT_STREQ(CycleFlags::Presenting(), "line_wins");
}

}  // namespace
}  // namespace bv::game

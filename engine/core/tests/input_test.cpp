/*
 * Feeds pointer events to Input, steps the world and checks the phase that each touch shows in
 * that frame. The checks follow a step, since that is when new events are expected to show.
 */
#include "engine/core/input.h"

#include "engine/core/tests/world_fixture.h"

namespace bv {
namespace {

using testing::WorldTest;

class InputTest : public WorldTest {
 protected:
  static std::vector<TouchPhase> phases() {
    std::vector<TouchPhase> out;
    for (const auto& t : Input::touches()) out.push_back(t.phase);
    return out;
  }
};

TEST_F(InputTest, PhasesFollowThePointerFrameByFrame) {
  Input::pointer_down(0, {10, 10});
  step(1);
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Began});
  step(1);
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Stationary});
  // A second press of a pointer that is already down counts as a move.
  Input::pointer_down(0, {12, 10});
  step(1);
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Moved});
  EXPECT_EQ(Input::touches()[0].position, (Vec2{12, 10}));
  Input::pointer_up(0);
  step(1);
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Ended});
  step(1);
  EXPECT_TRUE(phases().empty());
}

TEST_F(InputTest, ATapBetweenTwoFramesStillBeginsAndThenEnds) {
  // Both events come before the first step, so the end has to be held back for one frame.
  Input::pointer_down(0, {5, 5});
  Input::pointer_up(0);
  step(1);
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Began});
  step(1);
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Ended});
}

TEST_F(InputTest, TouchesAreIndependent) {
  Input::pointer_down(0, {1, 1});
  step(1);
  Input::pointer_down(1, {2, 2});
  step(1);
  // The earlier touch is expected to keep its place ahead of the later one.
  EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Stationary, TouchPhase::Began}));
  Input::pointer_up(0);
  step(1);
  EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Stationary}));
}

}  // namespace
}  // namespace bv

#include "src/core/cycle_flags.h"

#include <utility>

namespace bv::game {

FlowHold::FlowHold() : generation_(CycleFlags::generation) {
  ++CycleFlags::holds;
}

FlowHold::FlowHold(FlowHold&& other) noexcept
    : held_(std::exchange(other.held_, false)), generation_(other.generation_) {}

FlowHold& FlowHold::operator=(FlowHold&& other) noexcept {
  if (this != &other) {
    release();
    held_ = std::exchange(other.held_, false);
    generation_ = other.generation_;
  }
  return *this;
}

void FlowHold::release() {
  if (!held_) return;
  held_ = false;
  if (generation_ == CycleFlags::generation && CycleFlags::holds > 0) --CycleFlags::holds;
}

void CycleFlags::reset() {
  holds = 0;
  ++generation;
  GambleFinished = false;
  StakeLocked = false;
  FSAdvertShowing = false;
}

}  // namespace bv::game

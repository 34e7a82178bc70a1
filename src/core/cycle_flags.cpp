/*
 * Keeps the list of current holds on the flow: a FlowHold enters itself when constructed, and
 * release() removes it once. Presenting() searches from the newest hold back.
 */
#include "src/core/cycle_flags.h"

#include <algorithm>

namespace bv::game {

FlowHold::FlowHold(const char* what) : what_(what), generation_(CycleFlags::generation) {
  CycleFlags::holds.push_back(this);
}

void FlowHold::release() {
  if (!held_) return;
  held_ = false;
  // A reset since construction has already emptied the list, so there is nothing to remove.
  if (generation_ != CycleFlags::generation) return;
  auto& holds = CycleFlags::holds;
  holds.erase(std::remove(holds.begin(), holds.end(), this), holds.end());
}

const char* CycleFlags::Presenting() {
  for (auto it = holds.rbegin(); it != holds.rend(); ++it) {
    if ((*it)->what()) return (*it)->what();
  }
  return nullptr;
}

void CycleFlags::reset() {
  holds.clear();
  ++generation;
  GambleFinished = false;
  StakeLocked = false;
  FSAdvertShowing = false;
}

}  // namespace bv::game

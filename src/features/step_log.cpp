/*
 * Replays a step's stored entries in order, then appends live ones, with one cursor marking how
 * far the list has been used.
 */
#include "src/features/step_log.h"

#include <utility>

#include "src/cabinet/meter.h"
#include "src/core/d.h"
#include "src/record/game_in_progress.h"

namespace bv::game {

StepLog::StepLog(std::string name) : name_(std::move(name)) {
  if (auto stored = GameInProgress::Step(name_)) entries_ = std::move(*stored);
}

std::optional<int32_t> StepLog::replay(int32_t lo, int32_t hi) {
  if (!replaying()) return std::nullopt;
  const int32_t value = entries_[cursor_];
  if (value < lo || value >= hi) {
    D::error("{0}: stored entry {1} is {2}, outside {3} to {4}; the rest is played anew", name_,
             cursor_, value, lo, hi - 1);
    // Cuts from the bad entry on: a 9 refused at index 2 of {3, 0, 9, 0} leaves {3, 0}.
    entries_.resize(cursor_);
    return std::nullopt;
  }
  ++cursor_;
  return value;
}

void StepLog::add(int32_t value) {
  MeterChange change;
  add(change, {value});
}

void StepLog::add(MeterChange& change, const std::vector<int32_t>& values) {
  entries_.insert(entries_.end(), values.begin(), values.end());
  // Entries added live are already played, so the cursor moves past them and replay does not hand
  // them back.
  cursor_ = entries_.size();
  if (GameInProgress::InProgress()) GameInProgress::AddStep(change, name_, entries_);
}

}  // namespace bv::game

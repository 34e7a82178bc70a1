#pragma once
// StepLog: what a bonus feature draws, or what the player presses in it, in the order it happens,
// kept as one named step of the game in progress (a list of integers). Each new entry is stored
// in one save before it is shown; a game resumed after a crash reads the stored entries back in
// that order before anything is drawn or pressed anew, so the feature comes back as it stood and
// its win is the one it would have paid.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bv::game {

class MeterChange;

class StepLog {
 public:
  // The entries the game in progress holds under `name` (none when no game is resumed).
  explicit StepLog(std::string name);

  // The next stored entry when it lies in lo … hi - 1; none once the stored ones are used up. A
  // stored entry out of range is damage: it and the rest are dropped and play goes on live.
  std::optional<int32_t> replay(int32_t lo, int32_t hi);
  // The next stored entry in lo … hi - 1, else `fresh()` stored as the next one.
  template <class Fresh>
  int32_t draw(int32_t lo, int32_t hi, Fresh&& fresh) {
    if (auto stored = replay(lo, hi)) return *stored;
    const int32_t value = fresh();
    add(value);
    return value;
  }
  // New entries after all the stored ones, saved at once (the game in progress only), or in
  // `change` with what goes with them.
  void add(int32_t value);
  void add(MeterChange& change, const std::vector<int32_t>& values);
  bool replaying() const { return cursor_ < entries_.size(); }
  const std::vector<int32_t>& entries() const { return entries_; }

 private:
  std::string name_;
  std::vector<int32_t> entries_;
  size_t cursor_ = 0;
};

}  // namespace bv::game

/*
 * Collects running totals per job and tests them round by round. Add and End both lead to
 * CheckRounds, which freezes the first round within the precision in met_; Figures returns that
 * round whatever arrives later.
 */
#include "src/sim/sim_rounds.h"

#include <algorithm>

namespace bv::game {

SimRounds::SimRounds(int jobs, std::optional<double> precision)
    : jobs_(static_cast<size_t>(std::max(jobs, 1))), precision_(precision) {}

void SimRounds::Add(int job, const SimTally& figures) {
  jobs_[static_cast<size_t>(job)].reports.push_back(figures);
  CheckRounds();
}

void SimRounds::End(int job) {
  jobs_[static_cast<size_t>(job)].ended = true;
  CheckRounds();
}

bool SimRounds::Done() const {
  return Met() || std::ranges::all_of(jobs_, [](const Job& j) { return j.ended; });
}

std::optional<SimTally> SimRounds::Round(size_t r) const {
  SimTally sum;
  for (const Job& j : jobs_) {
    if (j.reports.size() >= r) {
      // Reports are running totals, so one per job is summed. For round 3, a job with five reports
      // gives its third, and one that ended after two gives its second.
      sum += j.reports[r - 1];
    } else if (j.ended && !j.reports.empty()) {
      sum += j.reports.back();
    } else if (!j.ended) {
      return std::nullopt;
    }
  }
  return sum;
}

void SimRounds::CheckRounds() {
  if (!precision_ || met_) return;
  while (const auto round = Round(checked_ + 1)) {
    ++checked_;
    if (const auto half = round->HalfWidth(); half && *half <= *precision_) {
      met_ = round;
      return;
    }
    // Past this point Round would return the same sum for ever, and the loop would not end.
    const bool past_every_job = std::ranges::all_of(
        jobs_, [this](const Job& j) { return j.ended && j.reports.size() <= checked_; });
    if (past_every_job) return;
  }
}

SimTally SimRounds::Figures() const {
  return met_ ? *met_ : Latest();
}

SimTally SimRounds::Latest() const {
  SimTally sum;
  for (const Job& j : jobs_) {
    if (!j.reports.empty()) sum += j.reports.back();
  }
  return sum;
}

}  // namespace bv::game

#pragma once
// The jobs' reports summed so that the figures do not depend on which job ran faster: round r
// is every job's figures after its r-th batch (or its last, once it has ended), and a run that
// stops at a precision stops on the first whole round whose interval is within it.
#include <optional>
#include <vector>

#include "src/sim/sim_tally.h"

namespace bv::game {

class SimRounds {
 public:
  SimRounds(int jobs, std::optional<double> precision);

  // Job `job`'s figures after its next batch, and its end.
  void Add(int job, const SimTally& figures);
  void End(int job);
  // The precision has been met on a whole round: the jobs can stop.
  bool Met() const { return met_.has_value(); }
  // Every job has ended, or the precision has been met.
  bool Done() const;
  // The run's figures: the round that met the precision, else every job's last.
  SimTally Figures() const;
  // Every job's latest figures, for a progress line.
  SimTally Latest() const;

 private:
  struct Job {
    std::vector<SimTally> reports;
    bool ended = false;
  };
  // Round r's sum (1-based), when every job has reported it or ended.
  std::optional<SimTally> Round(size_t r) const;
  void CheckRounds();

  std::vector<Job> jobs_;
  std::optional<double> precision_;
  size_t checked_ = 0;  // rounds already tested against the precision
  std::optional<SimTally> met_;
};

}  // namespace bv::game

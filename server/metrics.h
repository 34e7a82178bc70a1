#pragma once
// What the server counts for its operators, shown on /metrics in the Prometheus text format:
// requests by route and status and how long their handling took, what the HTTP layer refused,
// the size of each group commit and how long its transaction took, the process's memory, CPU
// and descriptors, and the pots' values as the database holds them. Shared by every thread.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/refusals.h"
#include "server/storage.h"

namespace bv::server {

class Histogram {
 public:
  explicit Histogram(std::vector<double> bounds);
  void observe(double value);
  // The _bucket, _sum and _count lines of `name`.
  std::string render(const std::string& name) const;

 private:
  std::vector<double> bounds_;
  std::vector<std::uint64_t> counts_;  // per bound, not cumulative; the last is +Inf
  double sum_ = 0;
  std::uint64_t count_ = 0;
};

class Metrics {
 public:
  // `routes` maps the paths worth a label of their own to that label; others count as "other".
  explicit Metrics(std::map<std::string, std::string> routes);

  void count_request(const std::string& path, int status, std::chrono::duration<double> took);
  // Shown from now on with every page.
  void watch_refusals(const RefusalCounts* refusals) { refusals_ = refusals; }
  void record_commit(std::size_t jobs, std::chrono::duration<double> took);
  // The whole page; `pots` is empty when the database did not answer.
  std::string render(const std::optional<Pots>& pots) const;

 private:
  const std::map<std::string, std::string> routes_;
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, int>, std::uint64_t> requests_;
  Histogram request_seconds_;
  const RefusalCounts* refusals_ = nullptr;
  Histogram batch_jobs_;
  Histogram commit_seconds_;
};

}  // namespace bv::server

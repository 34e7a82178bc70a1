#pragma once
// Runs every change to the database on one thread and one connection, in group commits: the jobs
// that queued while the previous transaction committed become the next transaction, and each
// job's caller is answered only once that transaction has committed. A failed batch is rolled
// back whole and its callers get the error. A batch the database rolled back for colliding with
// another server's is run again from its first job, a few times, before it fails: jobs must
// therefore compute their results afresh on each run. A database that cannot be reached is said
// in the log at most once a second, however many batches find it so.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "server/storage.h"
#include "server/transaction.h"

namespace bv::server {

class Writer {
 public:
  using Job = std::function<void(Transaction&)>;
  enum class UsesPots : bool { No, Yes };
  // Called after each committed batch with its size and how long its transaction took.
  using CommitObserver = std::function<void(std::size_t jobs, std::chrono::duration<double>)>;

  Writer(WriteStore& store, PotRules rules, CommitObserver observer = {});
  ~Writer();  // finishes the queued jobs, then stops
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // The job runs on the writer thread inside a transaction; the future becomes ready after the
  // commit, or holds the exception that stopped the batch. Jobs that use the pots say so: they
  // run after the batch's other jobs, so the pots they read count every stake other servers
  // committed meanwhile, and a won pot is locked for as short a time as can be. A job that
  // writes a signed post gives it here: the batch's posts are noted together, before its jobs.
  std::future<void> submit(Job job, UsesPots uses_pots = UsesPots::No,
                           std::optional<SignedPost> post = std::nullopt);

 private:
  struct Pending {
    Job job;
    UsesPots uses_pots;
    std::optional<SignedPost> post;
    std::promise<void> done;
  };
  void run();
  void commit_batch(std::deque<Pending>& batch);
  void run_once(std::deque<Pending>& batch);

  WriteStore& store_;
  const PotRules rules_;
  CommitObserver observer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Pending> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace bv::server

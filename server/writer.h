#pragma once
// Runs every change to the database on one thread and one connection, in group commits: the jobs
// that queued while the previous transaction committed become the next transaction, and each
// job's caller is answered only once that transaction has committed. A failed batch is rolled
// back whole; its callers get the error and `on_rollback` restores in-memory state. If that
// restore fails too, it is tried again before the next batch, which fails while it cannot.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "server/storage.h"

namespace bv::server {

class Writer {
 public:
  using Job = std::function<void(WriteStore&)>;

  Writer(WriteStore& store, std::function<void(WriteStore&)> on_rollback);
  ~Writer();  // finishes the queued jobs, then stops
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // The job runs on the writer thread inside a transaction; the future becomes ready after the
  // commit, or holds the exception that stopped the batch.
  std::future<void> submit(Job job);

 private:
  struct Pending {
    Job job;
    std::promise<void> done;
  };
  void run();
  void commit_batch(std::deque<Pending>& batch);
  // Runs `on_rollback_`; false (and a retry before the next batch) when it throws.
  bool restore_after_rollback();

  WriteStore& store_;
  std::function<void(WriteStore&)> on_rollback_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Pending> queue_;
  bool stopping_ = false;
  bool restore_pending_ = false;  // writer thread only
  std::thread thread_;
};

}  // namespace bv::server

/*
 * Takes jobs from many threads and writes them on one. submit puts a job in queue_ and wakes run,
 * which swaps out the whole queue and hands it to commit_batch, and that calls run_once for each
 * attempt. mutex_ guards queue_ and stopping_ and is not held during a transaction, so callers can
 * go on queueing. The promises are settled in commit_batch, after the last attempt.
 */
#include "server/writer.h"

#include <string>

#include "engine/log/log.h"
#include "server/outage_log.h"

namespace bv::server {
namespace {

constexpr int kAttempts = 5;

}  // namespace

// thread_ is the last member declared, so everything run() uses is built before the thread starts.
Writer::Writer(WriteStore& store, PotRules rules, CommitObserver observer)
    : store_(store), rules_(rules), observer_(std::move(observer)), thread_([this] { run(); }) {}

Writer::~Writer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

std::future<void> Writer::submit(Job job, UsesPots uses_pots, std::optional<SignedPost> post) {
  Pending pending{std::move(job), uses_pots, post, {}};
  auto future = pending.done.get_future();
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(pending));
  }
  wake_.notify_one();
  return future;
}

void Writer::run() {
  std::deque<Pending> batch;
  while (true) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Stopping alone does not end the loop: jobs still queued are taken as one more batch first.
      if (queue_.empty()) return;  // stopping, and nothing left to write
      batch.swap(queue_);
    }
    commit_batch(batch);
    // Must be empty before the next swap, or the finished jobs would go back into queue_ and run
    // again.
    batch.clear();
  }
}

void Writer::run_once(std::deque<Pending>& batch) {
  // New for each attempt, so stakes and scores gathered by a failed run are not carried into the
  // next.
  Transaction transaction(store_, rules_);
  try {
    store_.begin();
    std::vector<SeenPost> posts;
    for (const Pending& pending : batch) {
      if (pending.post) posts.push_back({pending.post->time, pending.post->key});
    }
    transaction.note_posts(posts);
    for (UsesPots pots : {UsesPots::No, UsesPots::Yes}) {
      for (Pending& pending : batch) {
        if (pending.uses_pots == pots) pending.job(transaction);
      }
    }
    transaction.finish();
    store_.commit();
  } catch (...) {
    store_.rollback();
    throw;
  }
}

void Writer::commit_batch(std::deque<Pending>& batch) {
  auto start = std::chrono::steady_clock::now();
  for (int attempt = 1;; ++attempt) {
    try {
      run_once(batch);
      break;
    } catch (const DatabaseError& e) {
      // Attempts 1 to 4 start over on a retryable error; a fifth failure goes to the callers.
      if (e.retryable() && attempt < kAttempts) continue;
      if (e.unavailable()) {
        log_unavailable(e);
      } else {
        Log::error(std::string("write failed: ") + e.what());
      }
      for (Pending& pending : batch) pending.done.set_exception(std::current_exception());
      return;
    } catch (...) {
      for (Pending& pending : batch) pending.done.set_exception(std::current_exception());
      return;
    }
  }
  if (observer_) observer_(batch.size(), std::chrono::steady_clock::now() - start);
  for (Pending& pending : batch) pending.done.set_value();
}

}  // namespace bv::server

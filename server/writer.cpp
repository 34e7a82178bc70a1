#include "server/writer.h"

#include <stdexcept>
#include <string>

#include "engine/log/log.h"

namespace bv::server {

Writer::Writer(WriteStore& store, std::function<void(WriteStore&)> on_rollback)
    : store_(store), on_rollback_(std::move(on_rollback)), thread_([this] { run(); }) {}

Writer::~Writer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

std::future<void> Writer::submit(Job job) {
  Pending pending{std::move(job), {}};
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
      if (queue_.empty()) return;  // stopping, and nothing left to write
      batch.swap(queue_);
    }
    commit_batch(batch);
    batch.clear();
  }
}

bool Writer::restore_after_rollback() {
  try {
    on_rollback_(store_);
    restore_pending_ = false;
  } catch (const std::exception& e) {
    Log::error(std::string("cannot restore the state after a failed write: ") + e.what());
    restore_pending_ = true;
  }
  return !restore_pending_;
}

void Writer::commit_batch(std::deque<Pending>& batch) {
  auto fail = [&batch](std::exception_ptr error) {
    for (Pending& pending : batch) pending.done.set_exception(error);
  };
  // A batch on top of state that was not restored would write it back wrong.
  if (restore_pending_ && !restore_after_rollback()) {
    fail(std::make_exception_ptr(
        std::runtime_error("the state after a failed write is not restored yet")));
    return;
  }
  try {
    store_.begin();
    for (Pending& pending : batch) pending.job(store_);
    store_.commit();
  } catch (...) {
    store_.rollback();
    restore_after_rollback();
    fail(std::current_exception());
    return;
  }
  for (Pending& pending : batch) pending.done.set_value();
}

}  // namespace bv::server

/*
 * Sleeps on a condition variable between runs, so the destructor can cut the wait short and join.
 */
#include "server/periodic.h"

namespace bv::server {

Periodic::Periodic(std::chrono::milliseconds interval, std::function<void()> task)
    : interval_(interval), task_(std::move(task)), thread_([this] { run(); }) {}

Periodic::~Periodic() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void Periodic::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    bool stopping = wake_.wait_for(lock, interval_, [this] { return stopping_; });
    // Unlocked, so the destructor can set the flag during a run; the next wait then returns at
    // once for the last run.
    lock.unlock();
    task_();
    lock.lock();
    if (stopping) return;
  }
}

}  // namespace bv::server

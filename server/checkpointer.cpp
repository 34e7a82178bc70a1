#include "server/checkpointer.h"

#include <chrono>

namespace bv::server {
namespace {

constexpr auto kInterval = std::chrono::milliseconds(200);

}  // namespace

Checkpointer::Checkpointer(const std::filesystem::path& path)
    : db_(path), thread_([this] { run(); }) {}

Checkpointer::~Checkpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void Checkpointer::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    bool stopping = wake_.wait_for(lock, kInterval, [this] { return stopping_; });
    try {
      // Passive: never waits for the writer or the readers, so requests go on meanwhile.
      db_.exec("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const SqliteError&) {
      // Busy or failed: the log stays complete and the next round tries again.
    }
    if (stopping) return;
  }
}

}  // namespace bv::server

#pragma once
// Copies the write-ahead log into the database file on a thread of its own. A checkpoint syncs
// the files to disc, which takes milliseconds; run by the writer (SQLite's default) it would
// stall every request queued behind it.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "server/sqlite.h"

namespace bv::server {

class Checkpointer {
 public:
  explicit Checkpointer(const std::filesystem::path& path);
  ~Checkpointer();  // one last checkpoint, then stops
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

 private:
  void run();

  Connection db_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace bv::server

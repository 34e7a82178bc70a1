#pragma once
// Copies the write-ahead log into the database file on a thread of its own. A checkpoint syncs
// the files to disc, which takes milliseconds; run by the writer (SQLite's default) it would
// stall every request queued behind it.
#include <filesystem>

#include "server/periodic.h"
#include "server/sqlite.h"

namespace bv::server {

class Checkpointer {
 public:
  explicit Checkpointer(const std::filesystem::path& path);  // one last checkpoint at the end

 private:
  void checkpoint();

  Connection db_;
  Periodic every_;
};

}  // namespace bv::server

#include "server/checkpointer.h"

namespace bv::server {

Checkpointer::Checkpointer(const std::filesystem::path& path)
    : db_(path), every_(std::chrono::milliseconds(200), [this] { checkpoint(); }) {}

void Checkpointer::checkpoint() {
  try {
    // Passive: never waits for the writer or the readers, so requests go on meanwhile.
    db_.exec("PRAGMA wal_checkpoint(PASSIVE)");
  } catch (const SqliteError&) {
    // Busy or failed: the log stays complete and the next round tries again.
  }
}

}  // namespace bv::server

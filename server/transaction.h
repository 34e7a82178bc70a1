#pragma once
// One group commit's transaction as the writer's jobs see it. The pots are read and locked at the
// first job that needs them, every job of the batch works on that one bank, and finish() writes
// back the pots when they changed, so several servers on one database each see the pots as the last
// commit left them.
#include <optional>
#include <string>

#include "server/pot_bank.h"
#include "server/replay_guard.h"
#include "server/storage.h"

namespace bv::server {

class Transaction {
 public:
  Transaction(WriteStore& store, const PotRules& rules) : store_(store), rules_(rules) {}

  PotBank& pots();
  void record_win(int pot, std::int64_t value, const std::string& name);
  void add_score(const ScoreEntry& entry);
  // Notes a signed post with what it writes; false when the database has seen it before (sent
  // to another server first). Now and then the posts older than the window are dropped.
  bool first_sight(const SignedPost& post);
  // Saves the changed pots; the writer commits after it.
  void finish();

 private:
  WriteStore& store_;
  const PotRules& rules_;
  Pots loaded_{};
  std::optional<PotBank> bank_;
};

}  // namespace bv::server

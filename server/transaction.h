#pragma once
// One group commit's transaction as the writer's jobs see it. The batch's signed posts are noted
// in one statement before its jobs run, its scores added in one and its stakes in one after them;
// the pots are read once, without locks, at the first job that needs them. Only a pot win locks
// its pot, and pays it as every stake committed by then left it.
#include <optional>
#include <string>
#include <vector>

#include "server/pot_bank.h"
#include "server/replay_guard.h"
#include "server/storage.h"

namespace bv::server {

class Transaction {
 public:
  Transaction(WriteStore& store, const PotRules& rules) : store_(store), rules_(rules) {}

  // Notes the batch's signed posts; first_sight answers from these notes.
  void note_posts(const std::vector<SeenPost>& posts);
  // False when the database has seen the post before (sent to another server first, or twice
  // in this batch).
  bool first_sight(const SignedPost& post);

  // The pots as every committed stake and this batch's left them.
  const PotBank& pots();
  void contribute(std::int64_t stake);
  // Pays the pot to `name`: its value counting every stake committed before, then its seed.
  std::int64_t pay(int pot, const std::string& name);

  void add_score(const ScoreEntry& entry);
  void forget_posts(std::int64_t post_time) { store_.forget_posts(post_time); }
  // Writes the batch's scores and stakes; the writer commits after it.
  void finish();

 private:
  WriteStore& store_;
  const PotRules& rules_;
  std::vector<SeenPost> noted_;
  std::vector<bool> fresh_;
  std::optional<PotBank> bank_;
  std::int64_t stake_ = 0;  // reported by this batch
  std::vector<ScoreEntry> scores_;
};

}  // namespace bv::server

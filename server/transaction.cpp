#include "server/transaction.h"

namespace bv::server {
namespace {

bool same(const Pot& a, const Pot& b) {
  return a.seed == b.seed && a.value == b.value && a.residue == b.residue &&
         a.stake_total == b.stake_total;
}

}  // namespace

PotBank& Transaction::pots() {
  if (!bank_) {
    loaded_ = store_.lock_pots();
    bank_.emplace(loaded_, rules_);
  }
  return *bank_;
}

void Transaction::record_win(int pot, std::int64_t value, const std::string& name) {
  store_.record_win(pot, value, name);
}

void Transaction::add_score(const ScoreEntry& entry) {
  store_.add_score(entry);
}

bool Transaction::first_sight(const SignedPost& post) {
  // The keys are signature bits, so one post in 256 prunes: about once per 256 posts.
  if ((post.key & 0xff) == 0) store_.forget_posts(post.window_start);
  return store_.note_post(post.key, post.time);
}

void Transaction::finish() {
  if (!bank_) return;
  for (int i = 0; i < kPotCount; ++i) {
    if (!same(bank_->pots()[i], loaded_[i])) return store_.save_pots(bank_->pots());
  }
}

}  // namespace bv::server

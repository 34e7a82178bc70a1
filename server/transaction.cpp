#include "server/transaction.h"

#include <stdexcept>

namespace bv::server {

void Transaction::note_posts(const std::vector<SeenPost>& posts) {
  noted_ = posts;
  fresh_ = posts.empty() ? std::vector<bool>{} : store_.note_posts(posts);
}

bool Transaction::first_sight(const SignedPost& post) {
  for (std::size_t i = 0; i < noted_.size(); ++i) {
    if (noted_[i].time == post.time && noted_[i].key == post.key) {
      bool fresh = fresh_[i];
      fresh_[i] = false;  // a second copy in the batch is a replay
      return fresh;
    }
  }
  throw std::logic_error("a signed post the writer was not given");
}

const PotBank& Transaction::pots() {
  if (!bank_) bank_.emplace(store_.pots(), rules_);
  return *bank_;
}

void Transaction::contribute(std::int64_t stake) {
  pots();
  bank_->contribute(stake);
  stake_ += stake;
}

std::int64_t Transaction::pay(int pot, const std::string& name) {
  pots();
  Pot now = store_.lock_pot(pot);
  std::int64_t value = now.value;
  now.value = now.seed;  // the carried fraction stays: it belongs to the stakes still to come
  store_.save_pot(pot, now);
  store_.record_win(pot, value, name);
  // This batch's stakes are written at its end, after the win: they go to the pot reset.
  bank_->replace(pot, grown(now, stake_, rules_.share_millionths));
  return value;
}

void Transaction::add_score(const ScoreEntry& entry) {
  scores_.push_back(entry);
}

void Transaction::finish() {
  if (!scores_.empty()) store_.add_scores(scores_);
  if (stake_ > 0) store_.add_stake(stake_);
}

}  // namespace bv::server

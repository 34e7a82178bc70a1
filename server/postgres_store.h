#pragma once
// The storage on a PostgreSQL database shared by several servers. The writer locks the pot rows
// (SELECT ... FOR UPDATE, always in id order, so two servers never deadlock on them) for the rest
// of its transaction, so a stake's share is added once and a pot is paid and reset by exactly one
// server. A connection lost to a database restart is opened again by the next batch or query.
#include <string>

#include "server/connection_pool.h"
#include "server/postgres.h"
#include "server/storage.h"

namespace bv::server {

class PostgresWriteStore : public WriteStore {
 public:
  explicit PostgresWriteStore(const std::string& uri);

  void prepare_pots(const std::array<std::int64_t, kPotCount>& seeds) override;
  void begin() override;
  void commit() override;
  void rollback() noexcept override;
  Pots lock_pots() override;
  void save_pots(const Pots& pots) override;
  void record_win(int pot, std::int64_t value, const std::string& name) override;
  void add_score(const ScoreEntry& entry) override;
  bool note_post(std::uint64_t key, std::int64_t post_time) override;
  void forget_posts(std::int64_t post_time) override;

 private:
  PgConnection db_;
};

class PostgresReadStore : public ReadStore {
 public:
  PostgresReadStore(std::string uri, int readers);

  std::vector<ScoreRow> best_scores(int limit) override;
  std::optional<std::int64_t> last_score_of(const std::string& device) override;
  Pots pots() override;
  std::vector<PotWin> wins() override;
  std::vector<ScoreEntry> scores() override;

 private:
  ConnectionPool<PgConnection> pool_;
};

}  // namespace bv::server

#pragma once
// The storage on a PostgreSQL database shared by several servers. Each server adds its stakes to
// a counter row of its own, so the servers' batches never wait for one another; only a win locks
// its pot's row (SELECT ... FOR UPDATE) to its commit, so a pot is paid and reset by exactly one
// server. A connection lost to a database restart is opened again by the next batch or query.
#include <string>
#include <vector>

#include "server/connection_pool.h"
#include "server/postgres.h"
#include "server/storage.h"

namespace bv::server {

class PostgresWriteStore : public WriteStore {
 public:
  explicit PostgresWriteStore(const std::string& uri);
  ~PostgresWriteStore() override;

  void prepare_pots(const std::array<std::int64_t, kPotCount>& seeds,
                    std::int64_t share_millionths) override;
  void begin() override;
  void commit() override;
  void rollback() noexcept override;
  Pots pots() override;
  Pot lock_pot(int pot) override;
  void save_pot(int pot, const Pot& saved) override;
  void record_win(int pot, std::int64_t value, const std::string& name) override;
  void add_stake(std::int64_t stake) override;
  void add_scores(const std::vector<ScoreEntry>& entries) override;
  std::vector<bool> note_posts(const std::vector<SeenPost>& posts) override;
  void forget_posts(std::int64_t post_time) override;

 private:
  // Runs a statement now, after the transaction's BEGIN when that is still to be sent.
  PgResult run_now(const std::string& name, std::vector<PgParam> params = {});

  PgConnection db_;
  std::int64_t server_;  // this server's row of pot_stakes
  bool begin_unsent_ = false;
  std::vector<PgCall> unsent_;  // writes whose answer nobody waits for, sent with the COMMIT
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

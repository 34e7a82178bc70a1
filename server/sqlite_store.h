/*
 * Declares the write and read sides of the SQLite storage, which share the file but no connection.
 * The write side holds one connection for its whole life, and a transaction there runs from
 * begin() to commit() or rollback(). The read side lends out connections from its pool, so its
 * queries need no begin().
 */
#pragma once
// The storage on one SQLite file: WAL mode, the schema version in PRAGMA user_version, the
// writer's prepared statements on one connection and a pool of read-only connections.
#include <filesystem>
#include <optional>

#include "server/checkpointer.h"
#include "server/connection_pool.h"
#include "server/sqlite.h"
#include "server/storage.h"

namespace bv::server {

class SqliteWriteStore : public WriteStore {
 public:
  explicit SqliteWriteStore(const std::filesystem::path& path);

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
  // Must stay the first member: the statements are prepared on it and have to be finalized before
  // it closes.
  Connection db_;
  Statement begin_;
  Statement commit_;
  Statement select_pots_;
  Statement prepare_pot_;
  Statement save_pot_;
  Statement record_win_;
  Statement add_score_;
  Statement note_post_;
  Statement forget_posts_;
  // Comes last, so it starts after the schema is ready and is destroyed before the writer's
  // connection.
  Checkpointer checkpointer_;
};

class SqliteReadStore : public ReadStore {
 public:
  SqliteReadStore(std::filesystem::path path, int readers);
  ~SqliteReadStore() override;

  std::vector<ScoreRow> best_scores(int limit) override;
  std::optional<std::int64_t> last_score_of(const std::string& device) override;
  Pots pots() override;
  std::vector<PotWin> wins() override;
  std::vector<ScoreEntry> scores() override;

 private:
  struct Reader;
  ConnectionPool<Reader> pool_;
};

}  // namespace bv::server

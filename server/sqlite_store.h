#pragma once
// The storage on one SQLite file: WAL mode, the schema version in PRAGMA user_version, the
// writer's prepared statements on one connection and a pool of read-only connections.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "server/checkpointer.h"
#include "server/connection_pool.h"
#include "server/sqlite.h"
#include "server/storage.h"

namespace bv::server {

// One INSERT of many rows, prepared once for each number of rows it is given.
class SqliteRowsStatement {
 public:
  SqliteRowsStatement(sqlite3* db, std::string head, std::string row, std::string tail);
  Statement& for_rows(std::size_t rows);

 private:
  sqlite3* db_;
  std::string head_, row_, tail_;
  std::map<std::size_t, std::unique_ptr<Statement>> made_;
};

class SqliteWriteStore : public WriteStore {
 public:
  explicit SqliteWriteStore(const std::filesystem::path& path);
  ~SqliteWriteStore() override;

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
  Connection db_;
  Statement begin_;
  Statement commit_;
  Statement select_pots_;
  Statement select_pot_;
  Statement insert_pot_;
  Statement set_pot_terms_;
  Statement save_pot_;
  Statement record_win_;
  Statement add_stake_;
  SqliteRowsStatement add_scores_;
  SqliteRowsStatement note_posts_;
  Statement forget_posts_;
  std::int64_t server_;  // this server's row of pot_stakes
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

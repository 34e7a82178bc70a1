#pragma once
// The server's storage, one interface over SQLite (one file, one server) and PostgreSQL (one
// database shared by several servers). The protocol code sees only these classes, and both
// databases answer them alike, so every reply is the same byte for byte whichever holds the data.
// `WriteStore` is the single connection of the writer thread; `ReadStore` answers queries on
// connections of its own, which see only committed transactions.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/db_error.h"
#include "server/pot_bank.h"

namespace bv::server {

// 2 added the signed posts seen (seen_posts); 3 keeps them in time order and counts the stakes
// per server (pot_stakes) beside the pots, which only a win writes.
constexpr int kSchemaVersion = 3;

struct ScoreEntry {
  std::string name;
  std::int64_t score = 0;
  std::int64_t score2 = 0;
  std::string device;
};

struct ScoreRow {
  std::string name;
  std::int64_t score = 0;
  std::int64_t score2 = 0;
};

struct PotWin {
  int pot = 0;
  std::int64_t value = 0;
  std::string name;
};

using Pots = std::array<Pot, kPotCount>;

// A signed post as the replay guard notes it: its own time and 64 bits of its signature.
struct SeenPost {
  std::int64_t time = 0;
  std::uint64_t key = 0;
};

// Stakes never lock a pot: each server adds the stakes of a batch to a counter of its own, and a
// pot's value is its stored row grown by all the stake counted since (`grown`). Only a win
// writes a pot, with the pot's row locked, so a pot is paid once and its value counts every
// stake committed before the win.
class WriteStore {
 public:
  virtual ~WriteStore() = default;

  // Creates the pot rows missing on first start at their seeds and stores the seeds (which apply
  // from each pot's next reset) and the share of each stake (from the next stake on).
  virtual void prepare_pots(const std::array<std::int64_t, kPotCount>& seeds,
                            std::int64_t share_millionths) = 0;

  virtual void begin() = 0;
  virtual void commit() = 0;
  virtual void rollback() noexcept = 0;

  // The pots with every stake committed so far (and this transaction's) counted in; no locks.
  virtual Pots pots() = 0;
  // One pot, locked until the transaction ends, with every stake committed before the lock was
  // taken counted in: no other server pays it meanwhile.
  virtual Pot lock_pot(int pot) = 0;
  virtual void save_pot(int pot, const Pot& saved) = 0;
  virtual void record_win(int pot, std::int64_t value, const std::string& name) = 0;
  // Adds stake to this server's counter.
  virtual void add_stake(std::int64_t stake) = 0;
  virtual void add_scores(const std::vector<ScoreEntry>& entries) = 0;
  // Notes a batch's signed posts in one statement; for each, whether it is new (false: a
  // replay, perhaps to another server on the same database).
  virtual std::vector<bool> note_posts(const std::vector<SeenPost>& posts) = 0;
  // Drops the posts older than `post_time`, which the replay window refuses anyway.
  virtual void forget_posts(std::int64_t post_time) = 0;
};

class ReadStore {
 public:
  virtual ~ReadStore() = default;

  // Best first; among equal scores the newest first.
  virtual std::vector<ScoreRow> best_scores(int limit) = 0;
  virtual std::optional<std::int64_t> last_score_of(const std::string& device) = 0;
  virtual Pots pots() = 0;

  // Everything stored, oldest first: for audits (the tests' and the load run's books).
  virtual std::vector<PotWin> wins() = 0;
  virtual std::vector<ScoreEntry> scores() = 0;
};

struct Database {
  std::unique_ptr<WriteStore> writes;
  std::unique_ptr<ReadStore> reads;
};

// `db` is a PostgreSQL URI (postgresql://user@host:port/dbname) or keyword string, or the path
// of a SQLite file.
// Creates the schema on first use and refuses one newer than this server's. `readers` bounds the
// read connections. Throws DatabaseError.
Database open_database(const std::string& db, int readers);

// True for postgresql:// and postgres:// URIs and libpq keyword strings ("host=… dbname=…").
bool is_postgres_uri(const std::string& db);

}  // namespace bv::server

/*
 * Keeps pots, wins, scores and seen posts in one SQLite file, written through a single connection
 * and read through pooled ones. Opening the write store configures its connection, brings the
 * schema up to date and then prepares the statements. The writer calls begin, then the methods
 * that read or change data, then commit, or rollback on failure; prepare_pots runs that cycle
 * itself. Reported stake goes into a counter row of pot_stakes, and a pot is read as its stored
 * row plus the stake counted since that row was written. Each read query borrows a Reader from the
 * pool for its duration.
 */
#include "server/sqlite_store.h"

#include <algorithm>
#include <utility>

#include "server/backup.h"
#include "server/clock.h"
#include "server/store_rows.h"

namespace bv::server {
namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE pots (
  id INTEGER PRIMARY KEY CHECK (id BETWEEN 0 AND 3),
  seed INTEGER NOT NULL,
  value INTEGER NOT NULL,
  residue INTEGER NOT NULL,
  stake_total INTEGER NOT NULL
);
CREATE TABLE pot_wins (
  id INTEGER PRIMARY KEY,
  pot INTEGER NOT NULL,
  value INTEGER NOT NULL,
  name TEXT NOT NULL,
  won_at_ms INTEGER NOT NULL
);
CREATE TABLE scores (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  score INTEGER NOT NULL,
  score2 INTEGER NOT NULL,
  device TEXT NOT NULL,
  posted_at_ms INTEGER NOT NULL
);
CREATE INDEX scores_rank ON scores (score DESC, id DESC);
CREATE INDEX scores_by_device ON scores (device, id);
)sql";
// In this form a key can be noted once whatever its time; the next step rebuilds the table so that
// the pair of time and key is what must be unique.
constexpr const char* kSeenPosts = R"sql(
CREATE TABLE seen_posts (
  key INTEGER PRIMARY KEY,
  post_time INTEGER NOT NULL
);
CREATE INDEX seen_posts_by_time ON seen_posts (post_time);
)sql";
// The posts in time order, so each insert lands at the end and pruning cuts the start; the stakes
// counted per server, the pots' rows written only by wins.
constexpr const char* kTimeOrderAndStakes = R"sql(
CREATE TABLE seen_posts_in_time (
  post_time INTEGER NOT NULL,
  key INTEGER NOT NULL,
  PRIMARY KEY (post_time, key)
) WITHOUT ROWID;
INSERT INTO seen_posts_in_time (post_time, key) SELECT post_time, key FROM seen_posts;
DROP TABLE seen_posts;
ALTER TABLE seen_posts_in_time RENAME TO seen_posts;
ALTER TABLE pots ADD COLUMN share_millionths INTEGER NOT NULL DEFAULT 10000;
CREATE TABLE pot_stakes (
  server INTEGER PRIMARY KEY,
  total INTEGER NOT NULL
);
INSERT INTO pot_stakes (server, total) SELECT 0, coalesce(max(stake_total), 0) FROM pots;
)sql";
// What each version adds to the one before, so an older database is brought up to date.
constexpr const char* kSchemaSteps[kSchemaVersion] = {kSchema, kSeenPosts, kTimeOrderAndStakes};

// read_pots takes these columns by position, so their order must match it. The subquery puts the
// same sum over all counters in every row. The text must end at the table name, because
// select_pot_ appends a WHERE clause to it.
constexpr const char* kSelectPots =
    "SELECT id, seed, value, residue, stake_total, share_millionths,"
    " (SELECT coalesce(sum(total), 0) FROM pot_stakes) FROM pots";
// Bound variables per multi-row statement stay far below SQLite's limit.
constexpr std::size_t kRowsPerStatement = 100;

// WAL with synchronous=FULL: a commit is synced to disc before it is acknowledged, so it survives
// a power cut as well as a killed process. The group commit makes that one sync per batch.
void configure(Connection& db) {
  db.exec("PRAGMA journal_mode=WAL");
  db.exec("PRAGMA synchronous=FULL");
  db.exec("PRAGMA foreign_keys=ON");
}

// Checkpoints are the checkpointer thread's job; the writer only steps in when that falls far
// behind (the log then holds about 40 MB), so the log stays bounded under any load.
void leave_checkpoints_to_checkpointer(Connection& db) {
  db.exec("PRAGMA wal_autocheckpoint=10000");
  // After a checkpoint lets the log start over, SQLite cuts the file back to 67108864 bytes (64
  // MiB) if it had grown beyond that.
  db.exec("PRAGMA journal_size_limit=" + std::to_string(64 << 20));
}

// A new file reports version 0 and runs all the steps without a backup; a file at version 1 is
// backed up first and then runs the steps at index 1 and 2.
void create_or_check_schema(Connection& db) {
  std::int64_t version = db.query_int("PRAGMA user_version");
  if (version > kSchemaVersion) {
    throw SqliteError("database schema version " + std::to_string(version) +
                      " is newer than this server's (" + std::to_string(kSchemaVersion) + ")");
  }
  if (version == kSchemaVersion) return;
  if (version > 0) backup_before_migration(db, version);
  // The steps and the new version number commit together, so a failed step leaves the old schema
  // with its old number and the next start can try again.
  db.exec("BEGIN IMMEDIATE");
  try {
    for (std::int64_t step = version; step < kSchemaVersion; ++step) db.exec(kSchemaSteps[step]);
    db.exec("PRAGMA user_version=" + std::to_string(kSchemaVersion));
    db.exec("COMMIT");
  } catch (...) {
    db.exec("ROLLBACK");
    throw;
  }
}

// Called while the first statement is being initialized: the statements after it name tables and
// columns that must exist before SQLite can compile them.
Connection& prepared(Connection& db) {
  configure(db);
  leave_checkpoints_to_checkpointer(db);
  create_or_check_schema(db);
  return db;
}

// Each row with the stake reported since counted in.
Pots read_pots(Statement& select) {
  // Pots without a selected row keep their default value, so after a one-pot select only that
  // entry means anything.
  Pots pots{};
  while (select.step()) {
    PotRow row{{select.int_at(1), select.int_at(2), select.int_at(3), select.int_at(4)},
               select.int_at(5)};
    pots.at(select.int_at(0)) = counted_up_to(row, select.int_at(6));
  }
  // SQLite refuses new bindings on a statement that was stepped and not reset, and lock_pot binds
  // this one again for the next pot.
  select.reset();
  return pots;
}

// `rows` rows of "(?, ?, ...)" after `head`, then `tail`.
std::string rows_sql(const std::string& head, const std::string& row, std::size_t rows,
                     const std::string& tail) {
  std::string sql = head;
  // With the row "(?, ?)" and 2 rows this appends " (?, ?), (?, ?)" to the head.
  for (std::size_t i = 0; i < rows; ++i) sql += (i == 0 ? " " : ", ") + row;
  return sql + tail;
}

}  // namespace

SqliteRowsStatement::SqliteRowsStatement(sqlite3* db, std::string head, std::string row,
                                         std::string tail)
    : db_(db), head_(std::move(head)), row_(std::move(row)), tail_(std::move(tail)) {}

Statement& SqliteRowsStatement::for_rows(std::size_t rows) {
  // A count seen for the first time gets an empty entry, filled below. If preparing throws, the
  // entry stays empty and the next call prepares again. Callers pass 1 to 100 rows, which bounds
  // the number of statements kept.
  auto& made = made_[rows];
  if (!made) made = std::make_unique<Statement>(db_, rows_sql(head_, row_, rows, tail_));
  return *made;
}

// Members are initialized in the order they are declared, so db_ comes first, the schema is ready
// before the other statements, and the checkpointer starts last. insert_pot_ gives a new pot the
// current stake sum as its starting mark, so stake reported before the pot existed is not counted
// into it. The insert for server_ names no key, so SQLite picks one above the highest in the
// table: with only the shared row 0 present, this server gets row 1.
SqliteWriteStore::SqliteWriteStore(const std::filesystem::path& path)
    : db_(path),
      begin_(prepared(db_).handle(), "BEGIN IMMEDIATE"),
      commit_(db_.handle(), "COMMIT"),
      select_pots_(db_.handle(), kSelectPots),
      select_pot_(db_.handle(), std::string(kSelectPots) + " WHERE id = ?"),
      insert_pot_(db_.handle(),
                  "INSERT INTO pots (id, seed, value, residue, stake_total, share_millionths)"
                  " VALUES (?1, ?2, ?2, 0, (SELECT coalesce(sum(total), 0) FROM pot_stakes), ?3)"
                  " ON CONFLICT (id) DO NOTHING"),
      set_pot_terms_(db_.handle(),
                     "UPDATE pots SET seed = ?2, share_millionths = ?3 WHERE id = ?1"),
      save_pot_(db_.handle(),
                "UPDATE pots SET value = ?2, residue = ?3, stake_total = ?4 WHERE id = ?1"),
      record_win_(db_.handle(),
                  "INSERT INTO pot_wins (pot, value, name, won_at_ms) VALUES (?, ?, ?, ?)"),
      add_stake_(db_.handle(),
                 "UPDATE pot_stakes SET total = total + ?2 WHERE server = ?1 RETURNING 1"),
      add_scores_(db_.handle(),
                  "INSERT INTO scores (name, score, score2, device, posted_at_ms) VALUES",
                  "(?, ?, ?, ?, ?)", ""),
      note_posts_(db_.handle(), "INSERT INTO seen_posts (post_time, key) VALUES", "(?, ?)",
                  " ON CONFLICT DO NOTHING RETURNING post_time, key"),
      forget_posts_(db_.handle(), "DELETE FROM seen_posts WHERE post_time < ?"),
      server_(db_.query_int("INSERT INTO pot_stakes (total) VALUES (0) RETURNING server")),
      checkpointer_(path) {}

// The counter is folded into the shared one, so the table keeps a row per running server.
SqliteWriteStore::~SqliteWriteStore() {
  try {
    // Adding and deleting in one transaction keeps the sum over pot_stakes unchanged: 500 in row 0
    // and 200 in this server's row become 700 in row 0. The pots' stake marks therefore stay
    // valid.
    db_.exec(
        "BEGIN IMMEDIATE;"
        " UPDATE pot_stakes SET total = total + (SELECT total FROM pot_stakes WHERE server = " +
        std::to_string(server_) + ") WHERE server = 0; DELETE FROM pot_stakes WHERE server = " +
        std::to_string(server_) + "; COMMIT");
  } catch (const SqliteError&) {
    rollback();  // the counter stays and still counts: nothing is lost
  }
}

// Opens its own transaction, so it must not be called between begin and commit. Either all pots
// get the new terms or none does.
void SqliteWriteStore::prepare_pots(const std::array<std::int64_t, kPotCount>& seeds,
                                    std::int64_t share_millionths) {
  begin();
  try {
    for (int i = 0; i < kPotCount; ++i) {
      std::int64_t pot = i;
      // A pot that already has a row is left as it is by this insert; only a missing one starts
      // with its value at the seed.
      insert_pot_.bind(1, pot).bind(2, seeds[i]).bind(3, share_millionths).run();
      // The stake so far counts at the share it was reported under.
      save_pot(i, lock_pot(i));
      // This has to follow the save above. Stake not yet folded into the row is valued at the
      // row's share, so moving from 10000 to 20000 millionths first would double what that stake
      // gives the pot.
      set_pot_terms_.bind(1, pot).bind(2, seeds[i]).bind(3, share_millionths).run();
    }
    commit();
  } catch (...) {
    rollback();
    throw;
  }
}

// The write lock is taken here and not at the first write, so what the transaction reads cannot be
// changed by another writer before it commits.
void SqliteWriteStore::begin() {
  begin_.run();
}
void SqliteWriteStore::commit() {
  commit_.run();
}

void SqliteWriteStore::rollback() noexcept {
  try {
    db_.exec("ROLLBACK");
  } catch (const SqliteError&) {
    // SQLite may already have rolled the transaction back itself.
  }
}

Pots SqliteWriteStore::pots() {
  return read_pots(select_pots_);
}

// BEGIN IMMEDIATE already holds the file's write lock: nothing else can change the pot.
Pot SqliteWriteStore::lock_pot(int pot) {
  select_pot_.bind(1, std::int64_t{pot});
  // A pot without a row comes back as a default Pot and not as an error, so prepare_pots has to
  // run before this is relied on.
  return read_pots(select_pot_).at(pot);
}

// Value, residue and stake_total belong together: stake_total marks how much stake the value
// already includes. Save a pot that came from lock_pot in the same transaction; an older mark
// would count the stake in between twice.
void SqliteWriteStore::save_pot(int pot, const Pot& saved) {
  save_pot_.bind(1, std::int64_t{pot})
      .bind(2, saved.value)
      .bind(3, saved.residue)
      .bind(4, saved.stake_total)
      .run();
}

// Adds to the list of wins without touching the pot itself. The caller saves the reset pot with
// save_pot in the same transaction, so that the payment and its record commit together.
void SqliteWriteStore::record_win(int pot, std::int64_t value, const std::string& name) {
  record_win_.bind(1, std::int64_t{pot}).bind(2, value).bind(3, name).bind(4, now_ms()).run();
}

void SqliteWriteStore::add_stake(std::int64_t stake) {
  add_stake_.bind(1, server_).bind(2, stake);
  // An UPDATE that matches no row is not an error in SQLite. RETURNING yields a row only if the
  // counter exists, so a missing counter shows up here instead of losing the stake silently.
  bool counted = add_stake_.step();
  // The step stopped at the returned row, so the statement is still open. It is reset before the
  // throw as well, which leaves it ready for the next call.
  add_stake_.reset();
  if (!counted) throw SqliteError("this server's stake counter is gone");
}

// 250 entries go out as inserts of 100, 100 and 50 rows, and an empty list runs nothing. The
// inserts are all or nothing only within the caller's transaction. Ids follow the order of the
// entries, so of two equal scores in a batch the later one ranks higher.
void SqliteWriteStore::add_scores(const std::vector<ScoreEntry>& entries) {
  const std::int64_t now = now_ms();
  for (std::size_t from = 0; from < entries.size(); from += kRowsPerStatement) {
    std::size_t rows = std::min(kRowsPerStatement, entries.size() - from);
    Statement& insert = add_scores_.for_rows(rows);
    int at = 1;
    for (std::size_t i = from; i < from + rows; ++i) {
      const ScoreEntry& entry = entries[i];
      insert.bind(at, entry.name).bind(at + 1, entry.score).bind(at + 2, entry.score2);
      insert.bind(at + 3, entry.device).bind(at + 4, now);
      // SQLite numbers parameters from 1 across the whole statement: the first row uses 1 to 5,
      // the second 6 to 10.
      at += 5;
    }
    insert.run();
  }
}

std::vector<bool> SqliteWriteStore::note_posts(const std::vector<SeenPost>& posts) {
  std::vector<SeenPost> taken;
  for (std::size_t from = 0; from < posts.size(); from += kRowsPerStatement) {
    std::size_t rows = std::min(kRowsPerStatement, posts.size() - from);
    Statement& insert = note_posts_.for_rows(rows);
    for (std::size_t i = 0; i < rows; ++i) {
      // Row 0 binds parameters 1 and 2, row 1 binds 3 and 4. SQLite integers are signed, so a key
      // above the signed range is stored as a negative number with the same 64 bits and cast back
      // when read.
      insert.bind(static_cast<int>(2 * i + 1), posts[from + i].time)
          .bind(static_cast<int>(2 * i + 2), static_cast<std::int64_t>(posts[from + i].key));
    }
    // Only rows really inserted are returned; a post noted earlier, or repeated within the batch,
    // conflicts and is left out. SQLite promises no order for them, so taken_posts matches by time
    // and key.
    while (insert.step()) {
      taken.push_back({insert.int_at(0), static_cast<std::uint64_t>(insert.int_at(1))});
    }
    insert.reset();
  }
  return taken_posts(posts, taken);
}

// A post exactly at post_time is kept. The primary key starts with the time, so the delete walks
// only the old end of the table.
void SqliteWriteStore::forget_posts(std::int64_t post_time) {
  forget_posts_.bind(1, post_time).run();
}

// db is declared before the statements because they are prepared on its handle; destruction runs
// in reverse, so they go before the connection closes. The tables must already exist when a Reader
// is made.
struct SqliteReadStore::Reader {
  explicit Reader(const std::filesystem::path& path)
      : db(path),
        best(db.handle(),
             "SELECT name, score, score2 FROM scores ORDER BY score DESC, id DESC LIMIT ?"),
        last_of_device(db.handle(),
                       "SELECT score FROM scores WHERE device = ? ORDER BY id DESC LIMIT 1"),
        pots(db.handle(), kSelectPots) {
    // From here on SQLite refuses any statement on this connection that would change the database.
    db.exec("PRAGMA query_only=ON");
  }
  Connection db;
  Statement best;
  Statement last_of_device;
  Statement pots;
};

SqliteReadStore::SqliteReadStore(std::filesystem::path path, int readers)
    : pool_(readers, [path = std::move(path)] { return std::make_unique<Reader>(path); }) {}
// Defined here because Reader is complete only in this file, and destroying the pooled readers
// needs the full type.
SqliteReadStore::~SqliteReadStore() = default;

// The order matches the scores_rank index, so SQLite can stop after `limit` rows without sorting
// the table. To SQLite a negative limit means no limit.
std::vector<ScoreRow> SqliteReadStore::best_scores(int limit) {
  return pool_.with([limit](Reader& reader) {
    std::vector<ScoreRow> rows;
    reader.best.bind(1, std::int64_t{limit});
    while (reader.best.step()) {
      rows.push_back({reader.best.text_at(0), reader.best.int_at(1), reader.best.int_at(2)});
    }
    reader.best.reset();
    return rows;
  });
}

std::optional<std::int64_t> SqliteReadStore::last_score_of(const std::string& device) {
  return pool_.with([&device](Reader& reader) {
    reader.last_of_device.bind(1, device);
    std::optional<std::int64_t> score;
    if (reader.last_of_device.step()) score = reader.last_of_device.int_at(0);
    // After one step the query may still be open on its row. Left so, it would hold an old
    // snapshot and keep the log from being fully checkpointed and reused.
    reader.last_of_device.reset();
    return score;
  });
}

// Rows and counters come from a single SELECT and so from one snapshot; a win committed meanwhile
// cannot pair an old pot with a newer stake mark.
Pots SqliteReadStore::pots() {
  return pool_.with([](Reader& reader) { return read_pots(reader.pots); });
}

std::vector<PotWin> SqliteReadStore::wins() {
  return pool_.with([](Reader& reader) {
    std::vector<PotWin> wins;
    // Prepared for this call alone and destroyed on return, so it needs no reset. The whole table
    // is collected in memory.
    Statement select(reader.db.handle(), "SELECT pot, value, name FROM pot_wins ORDER BY id");
    while (select.step()) {
      wins.push_back({static_cast<int>(select.int_at(0)), select.int_at(1), select.text_at(2)});
    }
    return wins;
  });
}

std::vector<ScoreEntry> SqliteReadStore::scores() {
  return pool_.with([](Reader& reader) {
    std::vector<ScoreEntry> scores;
    Statement select(reader.db.handle(),
                     "SELECT name, score, score2, device FROM scores ORDER BY id");
    while (select.step()) {
      scores.push_back({select.text_at(0), select.int_at(1), select.int_at(2), select.text_at(3)});
    }
    return scores;
  });
}

}  // namespace bv::server

#include "server/sqlite_store.h"

#include "server/backup.h"
#include "server/clock.h"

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
constexpr const char* kSeenPosts = R"sql(
CREATE TABLE seen_posts (
  key INTEGER PRIMARY KEY,
  post_time INTEGER NOT NULL
);
CREATE INDEX seen_posts_by_time ON seen_posts (post_time);
)sql";
// What each version adds to the one before, so an older database is brought up to date.
constexpr const char* kSchemaSteps[kSchemaVersion] = {kSchema, kSeenPosts};

constexpr const char* kSelectPots =
    "SELECT id, seed, value, residue, stake_total FROM pots ORDER BY id";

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
  db.exec("PRAGMA journal_size_limit=" + std::to_string(64 << 20));
}

void create_or_check_schema(Connection& db) {
  std::int64_t version = db.query_int("PRAGMA user_version");
  if (version > kSchemaVersion) {
    throw SqliteError("database schema version " + std::to_string(version) +
                      " is newer than this server's (" + std::to_string(kSchemaVersion) + ")");
  }
  if (version == kSchemaVersion) return;
  if (version > 0) backup_before_migration(db, version);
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

Connection& prepared(Connection& db) {
  configure(db);
  leave_checkpoints_to_checkpointer(db);
  create_or_check_schema(db);
  return db;
}

Pots read_pots(Statement& select) {
  Pots pots{};
  while (select.step()) {
    pots.at(select.int_at(0)) = {select.int_at(1), select.int_at(2), select.int_at(3),
                                 select.int_at(4)};
  }
  select.reset();
  return pots;
}

}  // namespace

SqliteWriteStore::SqliteWriteStore(const std::filesystem::path& path)
    : db_(path),
      begin_(prepared(db_).handle(), "BEGIN IMMEDIATE"),
      commit_(db_.handle(), "COMMIT"),
      select_pots_(db_.handle(), kSelectPots),
      prepare_pot_(
          db_.handle(),
          "INSERT INTO pots (id, seed, value, residue, stake_total) VALUES (?1, ?2, ?2, 0, 0)"
          " ON CONFLICT (id) DO UPDATE SET seed = ?2"),
      save_pot_(db_.handle(),
                "UPDATE pots SET value = ?2, residue = ?3, stake_total = ?4 WHERE id = ?1"),
      record_win_(db_.handle(),
                  "INSERT INTO pot_wins (pot, value, name, won_at_ms) VALUES (?, ?, ?, ?)"),
      add_score_(db_.handle(),
                 "INSERT INTO scores (name, score, score2, device, posted_at_ms)"
                 " VALUES (?, ?, ?, ?, ?)"),
      note_post_(db_.handle(),
                 "INSERT INTO seen_posts (key, post_time) VALUES (?, ?)"
                 " ON CONFLICT (key) DO NOTHING RETURNING 1"),
      forget_posts_(db_.handle(), "DELETE FROM seen_posts WHERE post_time < ?"),
      checkpointer_(path) {}

void SqliteWriteStore::prepare_pots(const std::array<std::int64_t, kPotCount>& seeds) {
  begin();
  try {
    for (int i = 0; i < kPotCount; ++i)
      prepare_pot_.bind(1, std::int64_t{i}).bind(2, seeds[i]).run();
    commit();
  } catch (...) {
    rollback();
    throw;
  }
}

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

// BEGIN IMMEDIATE already holds the file's write lock: nothing else can change the pots.
Pots SqliteWriteStore::lock_pots() {
  return read_pots(select_pots_);
}

void SqliteWriteStore::save_pots(const Pots& pots) {
  for (int i = 0; i < kPotCount; ++i) {
    save_pot_.bind(1, std::int64_t{i})
        .bind(2, pots[i].value)
        .bind(3, pots[i].residue)
        .bind(4, pots[i].stake_total)
        .run();
  }
}

void SqliteWriteStore::record_win(int pot, std::int64_t value, const std::string& name) {
  record_win_.bind(1, std::int64_t{pot}).bind(2, value).bind(3, name).bind(4, now_ms()).run();
}

void SqliteWriteStore::add_score(const ScoreEntry& entry) {
  add_score_.bind(1, entry.name)
      .bind(2, entry.score)
      .bind(3, entry.score2)
      .bind(4, entry.device)
      .bind(5, now_ms())
      .run();
}

bool SqliteWriteStore::note_post(std::uint64_t key, std::int64_t post_time) {
  note_post_.bind(1, static_cast<std::int64_t>(key)).bind(2, post_time);
  bool fresh = note_post_.step();
  note_post_.reset();
  return fresh;
}

void SqliteWriteStore::forget_posts(std::int64_t post_time) {
  forget_posts_.bind(1, post_time).run();
}

struct SqliteReadStore::Reader {
  explicit Reader(const std::filesystem::path& path)
      : db(path),
        best(db.handle(),
             "SELECT name, score, score2 FROM scores ORDER BY score DESC, id DESC LIMIT ?"),
        last_of_device(db.handle(),
                       "SELECT score FROM scores WHERE device = ? ORDER BY id DESC LIMIT 1"),
        pots(db.handle(), kSelectPots) {
    db.exec("PRAGMA query_only=ON");
  }
  Connection db;
  Statement best;
  Statement last_of_device;
  Statement pots;
};

SqliteReadStore::SqliteReadStore(std::filesystem::path path, int readers)
    : pool_(readers, [path = std::move(path)] { return std::make_unique<Reader>(path); }) {}
SqliteReadStore::~SqliteReadStore() = default;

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
    reader.last_of_device.reset();
    return score;
  });
}

Pots SqliteReadStore::pots() {
  return pool_.with([](Reader& reader) { return read_pots(reader.pots); });
}

std::vector<PotWin> SqliteReadStore::wins() {
  return pool_.with([](Reader& reader) {
    std::vector<PotWin> wins;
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

#include "server/storage.h"

#include <chrono>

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

std::int64_t now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// WAL with synchronous=NORMAL: a commit is in the WAL file before it is acknowledged, so it
// survives a killed process; a power cut may lose the transactions since the last checkpoint sync.
void configure(Connection& db) {
  db.exec("PRAGMA journal_mode=WAL");
  db.exec("PRAGMA synchronous=NORMAL");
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
  db.exec("BEGIN IMMEDIATE");
  try {
    db.exec(kSchema);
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

}  // namespace

WriteStore::WriteStore(const std::filesystem::path& path)
    : db_(path),
      begin_(prepared(db_).handle(), "BEGIN IMMEDIATE"),
      commit_(db_.handle(), "COMMIT"),
      save_pot_(
          db_.handle(),
          "INSERT INTO pots (id, seed, value, residue, stake_total) VALUES (?1, ?2, ?3, ?4, ?5)"
          " ON CONFLICT (id) DO UPDATE SET seed = ?2, value = ?3, residue = ?4,"
          " stake_total = ?5"),
      record_win_(db_.handle(),
                  "INSERT INTO pot_wins (pot, value, name, won_at_ms) VALUES (?, ?, ?, ?)"),
      add_score_(db_.handle(),
                 "INSERT INTO scores (name, score, score2, device, posted_at_ms)"
                 " VALUES (?, ?, ?, ?, ?)") {}

std::array<Pot, kPotCount> WriteStore::load_pots() {
  std::array<Pot, kPotCount> pots{};
  Statement select(db_.handle(), "SELECT id, seed, value, residue, stake_total FROM pots");
  while (select.step()) {
    Pot& pot = pots.at(select.int_at(0));
    pot = {select.int_at(1), select.int_at(2), select.int_at(3), select.int_at(4)};
  }
  return pots;
}

std::array<Pot, kPotCount> WriteStore::load_pots(const std::array<std::int64_t, kPotCount>& seeds) {
  begin();
  try {
    Statement count(db_.handle(), "SELECT count(*) FROM pots");
    bool first_start = count.step() && count.int_at(0) == 0;
    std::array<Pot, kPotCount> pots = load_pots();
    for (int i = 0; i < kPotCount; ++i) {
      pots[i].seed = seeds[i];
      if (first_start) pots[i].value = seeds[i];
      save_pot(i, pots[i]);
    }
    commit();
    return pots;
  } catch (...) {
    rollback();
    throw;
  }
}

void WriteStore::begin() {
  begin_.run();
}
void WriteStore::commit() {
  commit_.run();
}

void WriteStore::rollback() {
  try {
    db_.exec("ROLLBACK");
  } catch (const SqliteError&) {
    // SQLite may already have rolled the transaction back itself.
  }
}

void WriteStore::save_pot(int index, const Pot& pot) {
  save_pot_.bind(1, std::int64_t{index})
      .bind(2, pot.seed)
      .bind(3, pot.value)
      .bind(4, pot.residue)
      .bind(5, pot.stake_total)
      .run();
}

void WriteStore::record_win(int pot, std::int64_t value, const std::string& name) {
  record_win_.bind(1, std::int64_t{pot}).bind(2, value).bind(3, name).bind(4, now_ms()).run();
}

void WriteStore::add_score(const ScoreEntry& entry) {
  add_score_.bind(1, entry.name)
      .bind(2, entry.score)
      .bind(3, entry.score2)
      .bind(4, entry.device)
      .bind(5, now_ms())
      .run();
}

struct ReadStore::Reader {
  explicit Reader(const std::filesystem::path& path)
      : db(path),
        best(db.handle(),
             "SELECT name, score, score2 FROM scores ORDER BY score DESC, id DESC LIMIT ?"),
        last_of_device(db.handle(),
                       "SELECT score FROM scores WHERE device = ? ORDER BY id DESC LIMIT 1") {
    db.exec("PRAGMA query_only=ON");
  }
  Connection db;
  Statement best;
  Statement last_of_device;
};

// Hands a reader back to the pool when the query is done, also when it throws.
class ReadStore::Lease {
 public:
  explicit Lease(ReadStore& store) : store_(store), reader_(store.acquire()) {}
  ~Lease() { store_.release(std::move(reader_)); }
  Reader* operator->() { return reader_.get(); }

 private:
  ReadStore& store_;
  std::unique_ptr<Reader> reader_;
};

ReadStore::ReadStore(std::filesystem::path path) : path_(std::move(path)) {}
ReadStore::~ReadStore() = default;

std::unique_ptr<ReadStore::Reader> ReadStore::acquire() {
  {
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      auto reader = std::move(idle_.back());
      idle_.pop_back();
      return reader;
    }
  }
  return std::make_unique<Reader>(path_);
}

void ReadStore::release(std::unique_ptr<Reader> reader) {
  std::lock_guard lock(mutex_);
  idle_.push_back(std::move(reader));
}

std::vector<ReadStore::Row> ReadStore::best_scores(int limit) {
  Lease reader(*this);
  std::vector<Row> rows;
  reader->best.bind(1, std::int64_t{limit});
  while (reader->best.step()) {
    rows.push_back({reader->best.text_at(0), reader->best.int_at(1), reader->best.int_at(2)});
  }
  reader->best.reset();
  return rows;
}

std::optional<std::int64_t> ReadStore::last_score_of(const std::string& device) {
  Lease reader(*this);
  reader->last_of_device.bind(1, device);
  std::optional<std::int64_t> score;
  if (reader->last_of_device.step()) score = reader->last_of_device.int_at(0);
  reader->last_of_device.reset();
  return score;
}

}  // namespace bv::server

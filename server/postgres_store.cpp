#include "server/postgres_store.h"

#include <utility>

#include "server/clock.h"
#include "server/store_rows.h"

namespace bv::server {
namespace {

// Names and devices are bytea: stored and compared as the bytes posted, as SQLite keeps them.
constexpr const char* kSchema = R"sql(
CREATE TABLE pots (
  id integer PRIMARY KEY CHECK (id BETWEEN 0 AND 3),
  seed bigint NOT NULL,
  value bigint NOT NULL,
  residue bigint NOT NULL,
  stake_total bigint NOT NULL
);
CREATE TABLE pot_wins (
  id bigserial PRIMARY KEY,
  pot integer NOT NULL,
  value bigint NOT NULL,
  name bytea NOT NULL,
  won_at_ms bigint NOT NULL
);
CREATE TABLE scores (
  id bigserial PRIMARY KEY,
  name bytea NOT NULL,
  score bigint NOT NULL,
  score2 bigint NOT NULL,
  device bytea NOT NULL,
  posted_at_ms bigint NOT NULL
);
CREATE INDEX scores_rank ON scores (score DESC, id DESC);
CREATE INDEX scores_by_device ON scores (device, id);
CREATE TABLE schema_version (version integer NOT NULL);
)sql";
constexpr const char* kSeenPosts = R"sql(
CREATE TABLE seen_posts (
  key bigint PRIMARY KEY,
  post_time bigint NOT NULL
);
CREATE INDEX seen_posts_by_time ON seen_posts (post_time);
)sql";
// The posts in time order, so each insert lands at the end of the index and pruning cuts its
// start; the stakes counted per server, the pots' rows written only by wins.
constexpr const char* kTimeOrderAndStakes = R"sql(
ALTER TABLE seen_posts DROP CONSTRAINT seen_posts_pkey, ADD PRIMARY KEY (post_time, key);
DROP INDEX seen_posts_by_time;
ALTER TABLE pots ADD COLUMN share_millionths bigint NOT NULL DEFAULT 10000;
CREATE TABLE pot_stakes (
  server bigserial PRIMARY KEY,
  total bigint NOT NULL
);
INSERT INTO pot_stakes (server, total) SELECT 0, coalesce(max(stake_total), 0) FROM pots;
)sql";
// What each version adds to the one before, so an older database is brought up to date.
constexpr const char* kSchemaSteps[kSchemaVersion] = {kSchema, kSeenPosts, kTimeOrderAndStakes};

// Held while a server checks or creates the schema, so servers starting together create it once.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(2718281828)";
constexpr const char* kPotColumns =
    "SELECT id, seed, value, residue, stake_total, share_millionths";
constexpr const char* kStakeTotal = "(SELECT coalesce(sum(total), 0)::bigint FROM pot_stakes)";
const std::string kSelectPots = std::string(kPotColumns) + ", " + kStakeTotal + " FROM pots";

// Runs all missing steps in one transaction; PostgreSQL rolls back table creation too, so a
// failing step leaves the old schema whole. Version 0 stands for a database without the version
// table: it starts at kSchemaSteps[0], while one at version 1 starts at kSchemaSteps[1].
void create_or_check_schema(PgConnection& db) {
  db.exec("BEGIN");
  try {
    // Taken before the table is looked for: a second server waits here and, under PostgreSQL's
    // default isolation, its next statement then sees the version the first one committed. The end
    // of the transaction releases the lock.
    db.query(kSchemaLock);
    // A count is a bigint that int_at can read; a boolean is one byte wide in binary and would
    // make it throw.
    bool exists = db.query(
                        "SELECT count(*) FROM pg_tables WHERE schemaname = current_schema()"
                        " AND tablename = 'schema_version'")
                      .int_at(0, 0) > 0;
    // An upgrade adds a row and leaves the older ones, so the highest version is the current one.
    // An empty table gives NULL, which int_at rejects.
    std::int64_t version =
        exists ? db.query("SELECT max(version) FROM schema_version").int_at(0, 0) : 0;
    if (version > kSchemaVersion) {
      throw DatabaseError("database schema version " + std::to_string(version) +
                          " is newer than this server's (" + std::to_string(kSchemaVersion) + ")");
    }
    if (version < kSchemaVersion) {
      for (std::int64_t step = version; step < kSchemaVersion; ++step) db.exec(kSchemaSteps[step]);
      db.query("INSERT INTO schema_version (version) VALUES ($1)",
               {PgParam::integer(kSchemaVersion)});
    }
    db.exec("COMMIT");
  } catch (...) {
    db.exec("ROLLBACK");
    throw;
  }
}

// The schema is made before the writer's statements, which use it, are prepared.
const std::string& with_schema(const std::string& uri) {
  // This connection closes on return, before the writer's own is opened. Handing back the URI lets
  // the constructor call this inside its initialiser list.
  PgConnection db(uri);
  create_or_check_schema(db);
  return uri;
}

PotRow pot_row(const PgResult& rows, int row) {
  return {{rows.int_at(row, 1), rows.int_at(row, 2), rows.int_at(row, 3), rows.int_at(row, 4)},
          rows.int_at(row, 5)};
}

// Each row with the stake reported since counted in.
Pots read_pots(const PgResult& rows) {
  Pots pots{};
  for (int row = 0; row < rows.rows(); ++row) {
    pots.at(rows.int_at(row, 0)) = counted_up_to(pot_row(rows, row), rows.int_at(row, 6));
  }
  return pots;
}

std::vector<PgStatement> writer_statements() {
  return {
      {"pots", kSelectPots},
      // The stake total is read by a statement of its own after the lock is held: one statement
      // would read it from before it waited for another server's win.
      {"lock_pot", std::string(kPotColumns) + " FROM pots WHERE id = $1 FOR UPDATE"},
      {"stake_total", std::string("SELECT ") + kStakeTotal},
      {"insert_pot",
       "INSERT INTO pots (id, seed, value, residue, stake_total, share_millionths)"
       " VALUES ($1, $2, $2, 0, " +
           std::string(kStakeTotal) + ", $3) ON CONFLICT (id) DO NOTHING"},
      {"set_pot_terms", "UPDATE pots SET seed = $2, share_millionths = $3 WHERE id = $1"},
      {"save_pot", "UPDATE pots SET value = $2, residue = $3, stake_total = $4 WHERE id = $1"},
      {"record_win", "INSERT INTO pot_wins (pot, value, name, won_at_ms) VALUES ($1, $2, $3, $4)"},
      // Sent with the COMMIT: fails (a division by zero) when the counter is gone, so the COMMIT
      // is skipped rather than a stake lost unseen.
      {"add_stake",
       "WITH counted AS (UPDATE pot_stakes SET total = total + $2 WHERE server = $1 RETURNING 1)"
       " SELECT 1 / count(*) FROM counted"},
      // One statement per batch, whatever its size.
      {"add_scores",
       "INSERT INTO scores (name, score, score2, device, posted_at_ms)"
       " SELECT name, score, score2, device, $5 FROM unnest($1::bytea[], $2::bigint[],"
       " $3::bigint[], $4::bytea[]) WITH ORDINALITY AS batch (name, score, score2, device, n)"
       " ORDER BY n"},
      {"note_posts",
       "INSERT INTO seen_posts (post_time, key) SELECT * FROM unnest($1::bigint[], $2::bigint[])"
       " ON CONFLICT DO NOTHING RETURNING post_time, key"},
      {"forget_posts", "DELETE FROM seen_posts WHERE post_time < $1"},
  };
}

// Among equal scores, best puts the newest first. Its order is that of scores_rank, and
// last_of_device can walk scores_by_device backwards, so neither has to sort the table.
std::vector<PgStatement> reader_statements() {
  return {
      {"best", "SELECT name, score, score2 FROM scores ORDER BY score DESC, id DESC LIMIT $1"},
      {"last_of_device", "SELECT score FROM scores WHERE device = $1 ORDER BY id DESC LIMIT 1"},
      {"pots", kSelectPots},
  };
}

std::int64_t claim_stake_counter(PgConnection& db) {
  return db.query("INSERT INTO pot_stakes (total) VALUES (0) RETURNING server").int_at(0, 0);
}

}  // namespace

PostgresWriteStore::PostgresWriteStore(const std::string& uri)
    : db_(with_schema(uri), writer_statements()), server_(claim_stake_counter(db_)) {}

// The counter is folded into the shared one, so the table keeps a row per running server.
PostgresWriteStore::~PostgresWriteStore() {
  try {
    if (db_.broken()) db_.reconnect();
    db_.query(
        "WITH gone AS (DELETE FROM pot_stakes WHERE server = $1 RETURNING total)"
        " UPDATE pot_stakes SET total = pot_stakes.total + gone.total FROM gone"
        " WHERE pot_stakes.server = 0",
        {PgParam::integer(server_)});
  } catch (const DatabaseError&) {
    // The counter stays and still counts: nothing is lost.
  }
}

void PostgresWriteStore::prepare_pots(const std::array<std::int64_t, kPotCount>& seeds,
                                      std::int64_t share_millionths) {
  begin();
  try {
    for (int i = 0; i < kPotCount; ++i) {
      std::vector<PgParam> terms{PgParam::integer(i), PgParam::integer(seeds[i]),
                                 PgParam::integer(share_millionths)};
      run_now("insert_pot", terms);
      // The stake so far counts at the share it was reported under.
      save_pot(i, lock_pot(i));
      run_now("set_pot_terms", terms);
    }
    commit();
  } catch (...) {
    rollback();
    throw;
  }
}

// The BEGIN goes with the transaction's first statement, the writes nobody waits for with the
// COMMIT: a batch takes a round trip for each statement that answers, and one to commit.
void PostgresWriteStore::begin() {
  if (db_.broken()) db_.reconnect();
  begin_unsent_ = true;
  unsent_.clear();
}

void PostgresWriteStore::commit() {
  if (begin_unsent_ && unsent_.empty()) return;  // nothing was written
  std::vector<PgCall> calls;
  if (begin_unsent_) calls.push_back(PgCall::text("BEGIN"));
  calls.insert(calls.end(), unsent_.begin(), unsent_.end());
  calls.push_back(PgCall::text("COMMIT"));
  begin_unsent_ = false;
  unsent_.clear();
  db_.pipeline(calls);
}

void PostgresWriteStore::rollback() noexcept {
  unsent_.clear();
  if (std::exchange(begin_unsent_, false)) return;  // nothing reached the database
  try {
    if (!db_.broken()) db_.exec("ROLLBACK");
  } catch (const DatabaseError&) {
    // A lost connection rolls the transaction back on the server's side.
  }
}

PgResult PostgresWriteStore::run_now(const std::string& name, std::vector<PgParam> params) {
  std::vector<PgCall> calls;
  if (begin_unsent_) calls.push_back(PgCall::text("BEGIN"));
  calls.push_back({name, std::move(params)});
  begin_unsent_ = false;
  std::vector<PgResult> results = db_.pipeline(calls);
  return std::move(results.back());
}

Pots PostgresWriteStore::pots() {
  return read_pots(run_now("pots"));
}

Pot PostgresWriteStore::lock_pot(int pot) {
  PotRow row = pot_row(run_now("lock_pot", {PgParam::integer(pot)}), 0);
  return counted_up_to(row, run_now("stake_total").int_at(0, 0));
}

void PostgresWriteStore::save_pot(int pot, const Pot& saved) {
  unsent_.push_back({"save_pot",
                     {PgParam::integer(pot), PgParam::integer(saved.value),
                      PgParam::integer(saved.residue), PgParam::integer(saved.stake_total)}});
}

void PostgresWriteStore::record_win(int pot, std::int64_t value, const std::string& name) {
  unsent_.push_back({"record_win",
                     {PgParam::integer(pot), PgParam::integer(value), PgParam::bytes(name),
                      PgParam::integer(now_ms())}});
}

void PostgresWriteStore::add_stake(std::int64_t stake) {
  unsent_.push_back({"add_stake", {PgParam::integer(server_), PgParam::integer(stake)}});
}

void PostgresWriteStore::add_scores(const std::vector<ScoreEntry>& entries) {
  std::vector<std::string> names, devices;
  std::vector<std::int64_t> scores, scores2;
  for (const ScoreEntry& entry : entries) {
    names.push_back(entry.name);
    scores.push_back(entry.score);
    scores2.push_back(entry.score2);
    devices.push_back(entry.device);
  }
  unsent_.push_back(
      {"add_scores",
       {PgParam::byte_strings(names), PgParam::integers(scores), PgParam::integers(scores2),
        PgParam::byte_strings(devices), PgParam::integer(now_ms())}});
}

std::vector<bool> PostgresWriteStore::note_posts(const std::vector<SeenPost>& posts) {
  std::vector<std::int64_t> times, keys;
  for (const SeenPost& post : posts) {
    times.push_back(post.time);
    keys.push_back(static_cast<std::int64_t>(post.key));
  }
  PgResult result = run_now("note_posts", {PgParam::integers(times), PgParam::integers(keys)});
  std::vector<SeenPost> taken;
  for (int row = 0; row < result.rows(); ++row) {
    taken.push_back({result.int_at(row, 0), static_cast<std::uint64_t>(result.int_at(row, 1))});
  }
  return taken_posts(posts, taken);
}

void PostgresWriteStore::forget_posts(std::int64_t post_time) {
  run_now("forget_posts", {PgParam::integer(post_time)});
}

PostgresReadStore::PostgresReadStore(std::string uri, int readers)
    : pool_(readers, [uri = std::move(uri)] {
        return std::make_unique<PgConnection>(uri, reader_statements());
      }) {}

std::vector<ScoreRow> PostgresReadStore::best_scores(int limit) {
  return pool_.with([limit](PgConnection& db) {
    PgResult result = db.run("best", {PgParam::integer(limit)});
    std::vector<ScoreRow> rows;
    for (int row = 0; row < result.rows(); ++row) {
      rows.push_back({result.bytes_at(row, 0), result.int_at(row, 1), result.int_at(row, 2)});
    }
    return rows;
  });
}

std::optional<std::int64_t> PostgresReadStore::last_score_of(const std::string& device) {
  return pool_.with([&device](PgConnection& db) {
    PgResult result = db.run("last_of_device", {PgParam::bytes(device)});
    std::optional<std::int64_t> score;
    // An empty result means the device has no score, which the optional keeps apart from a score
    // of 0.
    if (result.rows() > 0) score = result.int_at(0, 0);
    return score;
  });
}

Pots PostgresReadStore::pots() {
  return pool_.with([](PgConnection& db) { return read_pots(db.run("pots")); });
}

std::vector<PotWin> PostgresReadStore::wins() {
  return pool_.with([](PgConnection& db) {
    // Ids come from a sequence, so with several servers writing, this order can differ from the
    // order of commits.
    PgResult result = db.query("SELECT pot, value, name FROM pot_wins ORDER BY id");
    std::vector<PotWin> wins;
    for (int row = 0; row < result.rows(); ++row) {
      wins.push_back({static_cast<int>(result.int_at(row, 0)), result.int_at(row, 1),
                      result.bytes_at(row, 2)});
    }
    return wins;
  });
}

std::vector<ScoreEntry> PostgresReadStore::scores() {
  return pool_.with([](PgConnection& db) {
    // No limit applies: libpq holds the whole table in memory while the rows are copied out.
    PgResult result = db.query("SELECT name, score, score2, device FROM scores ORDER BY id");
    std::vector<ScoreEntry> scores;
    for (int row = 0; row < result.rows(); ++row) {
      scores.push_back({result.bytes_at(row, 0), result.int_at(row, 1), result.int_at(row, 2),
                        result.bytes_at(row, 3)});
    }
    return scores;
  });
}

}  // namespace bv::server

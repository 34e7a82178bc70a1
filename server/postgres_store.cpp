/*
 * Keeps pots, wins, scores and seen posts in PostgreSQL through one writing connection and a pool
 * of reading ones. Opening the write store first brings the schema up to date on a short-lived
 * connection, then prepares the writer's statements. A batch calls begin, does its work on the
 * writer's connection and ends with commit or rollback; lock_pots has to come before save_pots in
 * the same transaction, or another server could change the pots in between. Reads use other
 * connections and see only committed data.
 */
#include "server/postgres_store.h"

#include "server/clock.h"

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
// The primary key is what lets note_post detect a repeat; the index serves the range delete of
// forget_posts.
constexpr const char* kSeenPosts = R"sql(
CREATE TABLE seen_posts (
  key bigint PRIMARY KEY,
  post_time bigint NOT NULL
);
CREATE INDEX seen_posts_by_time ON seen_posts (post_time);
)sql";
// What each version adds to the one before, so an older database is brought up to date.
constexpr const char* kSchemaSteps[kSchemaVersion] = {kSchema, kSeenPosts};

// Held while a server checks or creates the schema, so servers starting together create it once.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(2718281828)";
// read_pots picks these columns by position, so the two must change together.
constexpr const char* kSelectPots =
    "SELECT id, seed, value, residue, stake_total FROM pots ORDER BY id";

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

// Places rows by their id, not their position, so a pot without a row keeps its default value and
// an id out of range makes at throw.
Pots read_pots(const PgResult& rows) {
  Pots pots{};
  for (int row = 0; row < rows.rows(); ++row) {
    pots.at(rows.int_at(row, 0)) = {rows.int_at(row, 1), rows.int_at(row, 2), rows.int_at(row, 3),
                                    rows.int_at(row, 4)};
  }
  return pots;
}

// prepare_pot uses $2 as both seed and first value; on an existing row only the seed changes, so a
// restart keeps the stored value, residue and stake total. The casts in save_pots are needed
// because PostgreSQL would otherwise take bare parameters in a VALUES list as text. note_post
// returns a row only when it inserted one.
std::vector<PgStatement> writer_statements() {
  return {
      {"lock_pots", std::string(kSelectPots) + " FOR UPDATE"},
      {"prepare_pot",
       "INSERT INTO pots (id, seed, value, residue, stake_total) VALUES ($1, $2, $2, 0, 0)"
       " ON CONFLICT (id) DO UPDATE SET seed = EXCLUDED.seed"},
      // One round trip for the four pots: the other servers wait for them meanwhile.
      {"save_pots",
       "UPDATE pots SET value = v.value, residue = v.residue, stake_total = v.stake_total"
       " FROM (VALUES (0, $1::bigint, $2::bigint, $3::bigint), (1, $4::bigint, $5::bigint,"
       " $6::bigint), (2, $7::bigint, $8::bigint, $9::bigint), (3, $10::bigint, $11::bigint,"
       " $12::bigint)) AS v (id, value, residue, stake_total) WHERE pots.id = v.id"},
      {"record_win", "INSERT INTO pot_wins (pot, value, name, won_at_ms) VALUES ($1, $2, $3, $4)"},
      {"add_score",
       "INSERT INTO scores (name, score, score2, device, posted_at_ms)"
       " VALUES ($1, $2, $3, $4, $5)"},
      {"note_post",
       "INSERT INTO seen_posts (key, post_time) VALUES ($1, $2) ON CONFLICT (key) DO NOTHING"
       " RETURNING 1"},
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

}  // namespace

PostgresWriteStore::PostgresWriteStore(const std::string& uri)
    : db_(with_schema(uri), writer_statements()) {}

// Opens and commits a transaction of its own, so it must not be called between begin and commit.
void PostgresWriteStore::prepare_pots(const std::array<std::int64_t, kPotCount>& seeds) {
  begin();
  try {
    for (int i = 0; i < kPotCount; ++i) {
      db_.run("prepare_pot", {PgParam::integer(i), PgParam::integer(seeds[i])});
    }
    commit();
  } catch (...) {
    rollback();
    throw;
  }
}

void PostgresWriteStore::begin() {
  // Reconnecting belongs at the start of a transaction: later on, a new connection would lack the
  // earlier statements and row locks. If libpq has not noticed the loss yet, BEGIN throws and the
  // next begin reconnects.
  if (db_.broken()) db_.reconnect();
  db_.exec("BEGIN");
}

void PostgresWriteStore::commit() {
  // After a failed statement PostgreSQL answers COMMIT by rolling back without an error, so a
  // caller that caught an exception must call rollback instead.
  db_.exec("COMMIT");
}

void PostgresWriteStore::rollback() noexcept {
  try {
    if (!db_.broken()) db_.exec("ROLLBACK");
  } catch (const DatabaseError&) {
    // A lost connection rolls the transaction back on the server's side.
  }
}

Pots PostgresWriteStore::lock_pots() {
  // Waits while another transaction holds the rows. The locks last until commit or rollback, so
  // these values are still current when save_pots writes.
  return read_pots(db_.run("lock_pots"));
}

void PostgresWriteStore::save_pots(const Pots& pots) {
  std::vector<PgParam> params;
  // The parameters are numbered by position, three for each pot in id order: pot 2 fills $7 to $9.
  // The order value, residue, stake_total must match the statement's column list.
  for (const Pot& pot : pots) {
    params.insert(params.end(), {PgParam::integer(pot.value), PgParam::integer(pot.residue),
                                 PgParam::integer(pot.stake_total)});
  }
  db_.run("save_pots", params);
}

void PostgresWriteStore::record_win(int pot, std::int64_t value, const std::string& name) {
  db_.run("record_win", {PgParam::integer(pot), PgParam::integer(value), PgParam::bytes(name),
                         PgParam::integer(now_ms())});
}

void PostgresWriteStore::add_score(const ScoreEntry& entry) {
  db_.run("add_score", {PgParam::bytes(entry.name), PgParam::integer(entry.score),
                        PgParam::integer(entry.score2), PgParam::bytes(entry.device),
                        PgParam::integer(now_ms())});
}

bool PostgresWriteStore::note_post(std::uint64_t key, std::int64_t post_time) {
  // bigint is signed, so a key with its top bit set is stored as a negative number, all ones as
  // -1; the mapping is one to one, so equal keys still collide. A known key yields no row and thus
  // false. If another open transaction has inserted the same key, this waits for its outcome.
  return db_.run("note_post",
                 {PgParam::integer(static_cast<std::int64_t>(key)), PgParam::integer(post_time)})
             .rows() == 1;
}

void PostgresWriteStore::forget_posts(std::int64_t post_time) {
  // The comparison is strict, so a post made exactly at post_time is kept.
  db_.run("forget_posts", {PgParam::integer(post_time)});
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

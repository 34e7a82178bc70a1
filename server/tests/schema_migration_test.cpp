// A database left by an older server is brought up to date at the next start and keeps what it
// held: the pots to the millionth, the wins and scores, and the signed posts of the window (and a
// SQLite database a copy of itself as it was).
#include <gmock/gmock.h>

#include "server/postgres.h"
#include "server/sqlite.h"
#include "server/testkit/books.h"
#include "server/tests/server_fixture.h"

namespace bv::server {
namespace {

// The tables as version 1 made them, then what version 2 added, in each database's types: a
// database of version 2 is both, one of version 1 only the first.
struct OldSchema {
  const char* first;
  const char* seen_posts;
  const char* mark_version;  // with %d for the version
};

const OldSchema kSqlite{R"sql(
CREATE TABLE pots (id INTEGER PRIMARY KEY CHECK (id BETWEEN 0 AND 3), seed INTEGER NOT NULL,
  value INTEGER NOT NULL, residue INTEGER NOT NULL, stake_total INTEGER NOT NULL);
CREATE TABLE pot_wins (id INTEGER PRIMARY KEY, pot INTEGER NOT NULL, value INTEGER NOT NULL,
  name TEXT NOT NULL, won_at_ms INTEGER NOT NULL);
CREATE TABLE scores (id INTEGER PRIMARY KEY, name TEXT NOT NULL, score INTEGER NOT NULL,
  score2 INTEGER NOT NULL, device TEXT NOT NULL, posted_at_ms INTEGER NOT NULL);
CREATE INDEX scores_rank ON scores (score DESC, id DESC);
CREATE INDEX scores_by_device ON scores (device, id);
INSERT INTO pot_wins (pot, value, name, won_at_ms) VALUES (1, 900, 'bob', 0);
INSERT INTO scores (name, score, score2, device, posted_at_ms) VALUES ('ann', 700, 1, 'dev', 0);
)sql",
                        R"sql(
CREATE TABLE seen_posts (key INTEGER PRIMARY KEY, post_time INTEGER NOT NULL);
CREATE INDEX seen_posts_by_time ON seen_posts (post_time);
INSERT INTO seen_posts (key, post_time) VALUES (-5, 4000000000), (7, 4000000001);
)sql",
                        "PRAGMA user_version=%d"};

const OldSchema kPostgres{R"sql(
CREATE TABLE pots (id integer PRIMARY KEY CHECK (id BETWEEN 0 AND 3), seed bigint NOT NULL,
  value bigint NOT NULL, residue bigint NOT NULL, stake_total bigint NOT NULL);
CREATE TABLE pot_wins (id bigserial PRIMARY KEY, pot integer NOT NULL, value bigint NOT NULL,
  name bytea NOT NULL, won_at_ms bigint NOT NULL);
CREATE TABLE scores (id bigserial PRIMARY KEY, name bytea NOT NULL, score bigint NOT NULL,
  score2 bigint NOT NULL, device bytea NOT NULL, posted_at_ms bigint NOT NULL);
CREATE INDEX scores_rank ON scores (score DESC, id DESC);
CREATE INDEX scores_by_device ON scores (device, id);
CREATE TABLE schema_version (version integer NOT NULL);
INSERT INTO pot_wins (pot, value, name, won_at_ms) VALUES (1, 900, 'bob', 0);
INSERT INTO scores (name, score, score2, device, posted_at_ms) VALUES ('ann', 700, 1, 'dev', 0);
)sql",
                          R"sql(
CREATE TABLE seen_posts (key bigint PRIMARY KEY, post_time bigint NOT NULL);
CREATE INDEX seen_posts_by_time ON seen_posts (post_time);
INSERT INTO seen_posts (key, post_time) VALUES (-5, 4000000000), (7, 4000000001);
)sql",
                          "INSERT INTO schema_version (version) VALUES (%d)"};

// 40,025 units of stake at 1 %: 400.25 to each pot, of which pot 1's win took 400 beyond its seed.
constexpr const char* kPots =
    "INSERT INTO pots (id, seed, value, residue, stake_total) VALUES"
    " (0, 1000, 1400, 250000, 40025), (1, 500, 500, 250000, 40025),"
    " (2, 250, 650, 250000, 40025), (3, 100, 500, 250000, 40025)";
const testkit::PotTerms kTerms{{1000, 500, 250, 100}, 10'000};

class SchemaMigrationTest : public OnBothDatabases {
 protected:
  void make_database_of_version(int version) {
    const OldSchema& old = backend_ == testkit::Backend::Sqlite ? kSqlite : kPostgres;
    std::string sql = std::string(old.first) + kPots + ";";
    if (version >= 2) sql += old.seen_posts;
    char mark[64];
    std::snprintf(mark, sizeof mark, old.mark_version, version);
    sql += mark;
    if (backend_ == testkit::Backend::Sqlite) {
      Connection(db()).exec(sql);
    } else {
      PgConnection(db()).exec(sql);
    }
  }
  std::int64_t query_int(const std::string& sql) {
    if (backend_ == testkit::Backend::Sqlite) return Connection(db()).query_int(sql);
    return PgConnection(db()).query(sql).int_at(0, 0);
  }

  void upgrade_and_check(int version) {
    make_database_of_version(version);
    start({"pot_seeds=1000,500,250,100", "pot_share=0.01"});
    EXPECT_EQ(body(client().get_max_pots(0)), "OK,1400,500,650,500,1,Welcome to Brightvault");
    // 75 more units: with the quarter carried, a whole unit more in every pot.
    EXPECT_THAT(body(client().get_max_pots(75)), ::testing::StartsWith("OK,1401,501,651,501,"));
    EXPECT_EQ(stop(), 0);

    EXPECT_EQ(
        query_int(backend_ == testkit::Backend::Sqlite ? "PRAGMA user_version"
                                                       : "SELECT max(version) FROM schema_version"),
        kSchemaVersion);
    EXPECT_EQ(query_int("SELECT count(*) FROM seen_posts WHERE post_time >= 4000000000"),
              version >= 2 ? 2 : 0);
    auto reads = stored();
    EXPECT_EQ(reads->scores().size(), 1u);
    EXPECT_EQ(reads->wins().size(), 1u);
    if (backend_ == testkit::Backend::Sqlite) {
      Connection before(db() + ".schema-" + std::to_string(version) + ".bak");
      EXPECT_EQ(before.query_int("PRAGMA user_version"), version) << "a copy kept as it was";
      EXPECT_EQ(before.query_int("SELECT stake_total FROM pots WHERE id = 0"), 40'025);
    }
    testkit::Acknowledged fed;
    fed.stake = 40'100;
    auto books = testkit::check_books(*reads, kTerms, fed);
    EXPECT_TRUE(books.balanced) << books.report;
  }
};

TEST_P(SchemaMigrationTest, ADatabaseOfVersionTwoKeepsItsPotsWinsScoresAndNotedPosts) {
  upgrade_and_check(2);
}

TEST_P(SchemaMigrationTest, ADatabaseOfVersionOneIsBroughtUpToDateToo) {
  upgrade_and_check(1);
}

BV_ON_BOTH_DATABASES(SchemaMigrationTest);

}  // namespace
}  // namespace bv::server

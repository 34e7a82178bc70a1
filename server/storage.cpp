/*
 * Picks the database behind the storage interfaces from the form of its name, and holds the row
 * arithmetic and post matching that the stores share.
 */
#include "server/storage.h"

#include <regex>
#include <set>
#include <utility>

#include "server/postgres_store.h"
#include "server/sqlite_store.h"
#include "server/store_rows.h"

namespace bv::server {

// With 700 stored in the row and a total of 1000, the pot grows by the share of 300. A total below
// the stored mark throws, since the counters should only rise.
Pot counted_up_to(const PotRow& row, std::int64_t stake_total) {
  if (stake_total < row.pot.stake_total) {
    throw DatabaseError("pot stake counted beyond the stake reported");
  }
  return grown(row.pot, stake_total - row.pot.stake_total, row.share_millionths);
}

std::vector<bool> taken_posts(const std::vector<SeenPost>& posts,
                              const std::vector<SeenPost>& returned) {
  std::multiset<std::pair<std::int64_t, std::uint64_t>> rows;
  for (const SeenPost& row : returned) rows.insert({row.time, row.key});
  std::vector<bool> taken;
  taken.reserve(posts.size());
  for (const SeenPost& post : posts) {
    auto found = rows.find({post.time, post.key});
    taken.push_back(found != rows.end());
    // Each returned row answers for one post, so a repeat in the batch finds nothing left and
    // counts as seen.
    if (found != rows.end()) rows.erase(found);
  }
  return taken;
}

bool is_postgres_uri(const std::string& db) {
  if (db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0) return true;
  // A keyword string starts with a keyword and "="; a SQLite file is not named so.
  static const std::regex keyword(R"(^\s*[A-Za-z_]+\s*=)");
  return std::regex_search(db, keyword);
}

Database open_database(const std::string& db, int readers) {
  if (is_postgres_uri(db)) {
    return {std::make_unique<PostgresWriteStore>(db),
            std::make_unique<PostgresReadStore>(db, readers)};
  }
  // Braces evaluate left to right, so the write store has created the schema before the read store
  // is built.
  return {std::make_unique<SqliteWriteStore>(db), std::make_unique<SqliteReadStore>(db, readers)};
}

}  // namespace bv::server

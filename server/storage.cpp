/*
 * Picks the database by the prefix of the URI and treats other text as a file path.
 */
#include "server/storage.h"

#include "server/postgres_store.h"
#include "server/sqlite_store.h"

namespace bv::server {

bool is_postgres_uri(const std::string& db) {
  return db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0;
}

Database open_database(const std::string& db, int readers) {
  if (is_postgres_uri(db)) {
    return {std::make_unique<PostgresWriteStore>(db),
            std::make_unique<PostgresReadStore>(db, readers)};
  }
  // Braces evaluate left to right, so the writer creates the schema before the read store is
  // built.
  return {std::make_unique<SqliteWriteStore>(db), std::make_unique<SqliteReadStore>(db, readers)};
}

}  // namespace bv::server

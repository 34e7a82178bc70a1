#include "server/storage.h"

#include <regex>

#include "server/postgres_store.h"
#include "server/sqlite_store.h"

namespace bv::server {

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
  return {std::make_unique<SqliteWriteStore>(db), std::make_unique<SqliteReadStore>(db, readers)};
}

}  // namespace bv::server

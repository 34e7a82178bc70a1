#include "server/backup.h"

#include <sqlite3.h>

#include <stdexcept>

#include "server/sqlite.h"
#include "server/storage.h"

namespace bv::server {

void backup_sqlite(Connection& source, const std::filesystem::path& file) {
  const std::filesystem::path partial = file.string() + ".partial";
  std::filesystem::remove(partial);
  {
    Connection copy(partial);
    sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source.handle(), "main");
    if (!backup)
      throw SqliteError("backup to " + file.string() + ": " + sqlite3_errmsg(copy.handle()));
    // All pages in one step: the copy is of one moment, whatever the writer does meanwhile.
    int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
      throw SqliteError("backup to " + file.string() + ": " + sqlite3_errstr(rc));
    }
    copy.exec("PRAGMA journal_mode=DELETE");  // one self-contained file
  }
  std::filesystem::rename(partial, file);
}

void backup_database(const std::string& db, const std::filesystem::path& file) {
  if (is_postgres_uri(db)) {
    throw std::runtime_error(
        "backup: db is a PostgreSQL database; copy it with pg_dump (see server/README.md)");
  }
  if (!std::filesystem::exists(db)) throw std::runtime_error("backup: no database at " + db);
  if (std::filesystem::exists(file)) {
    throw std::runtime_error("backup: " + file.string() + " exists already; name a new file");
  }
  try {
    Connection source(db);
    backup_sqlite(source, file);
  } catch (const SqliteError& error) {
    throw std::runtime_error(std::string("backup: ") + error.what());
  }
}

void backup_before_migration(Connection& db, std::int64_t version) {
  const std::string path = sqlite3_db_filename(db.handle(), "main");
  backup_sqlite(db, path + ".schema-" + std::to_string(version) + ".bak");
}

}  // namespace bv::server

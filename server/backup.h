#pragma once
// A consistent copy of the SQLite database while the server runs (SQLite's online backup), for
// `brightvault-server backup FILE` and before a schema migration changes a database. A
// PostgreSQL database is copied with its own pg_dump.
#include <cstdint>
#include <filesystem>
#include <string>

namespace bv::server {

class Connection;

// Copies the open database `source` to `file`, written whole under a temporary name and then
// renamed, so a copy that failed half-way never stands under the name. Throws SqliteError.
void backup_sqlite(Connection& source, const std::filesystem::path& file);

// `brightvault-server backup FILE`: copies the database `db` to `file`, which must not exist
// yet. Throws std::runtime_error with what went wrong (a PostgreSQL `db` names pg_dump).
void backup_database(const std::string& db, const std::filesystem::path& file);

// Before a migration from schema `version` changes the database: the copy "DB.schema-N.bak"
// beside it (N the version), kept until the operator removes it. Throws SqliteError.
void backup_before_migration(Connection& db, std::int64_t version);

}  // namespace bv::server

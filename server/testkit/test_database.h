#pragma once
// Fresh databases for the protocol tests and the load runs, on either storage: a SQLite file in a
// given folder, or a new database on the PostgreSQL server that postgres_cluster.sh started (its
// state folder named by the environment's BV_POSTGRES_STATE, else the build's folder of the
// CTest fixture). Creating a PostgreSQL database also puts the
// server's password into PGPASSWORD, where every server started afterwards finds it.
#include <filesystem>
#include <string>

namespace bv::server::testkit {

enum class Backend { Sqlite, Postgres };

const char* backend_name(Backend backend);

// The `db` setting of a database nobody has used yet. Throws, saying how to start PostgreSQL,
// when the PostgreSQL server is not running.
std::string fresh_database(Backend backend, const std::filesystem::path& folder);

}  // namespace bv::server::testkit

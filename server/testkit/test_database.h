#pragma once
// Fresh databases for the protocol tests and the load runs, on either storage: a SQLite file in a
// given folder, or a new database on a PostgreSQL server started by postgres_cluster.sh. The
// tests share the one the CTest fixture PostgresStart starts; the fault tests and the load runs
// start their own. Opening a cluster puts its password into PGPASSWORD, where every server
// started afterwards finds it.
#include <filesystem>
#include <string>

namespace bv::server::testkit {

enum class Backend { Sqlite, Postgres };

const char* backend_name(Backend backend);

class PostgresCluster {
 public:
  // The CTest fixture's server (state in the environment's BV_POSTGRES_STATE, else the build's
  // folder for it). Throws, saying how to start it, when it is not running.
  static PostgresCluster& shared();
  // Starts a server of its own, stopped and removed again by the destructor. Throws when it
  // cannot start. `durable` keeps PostgreSQL's fsync on (the tests turn it off); `cpus` (as
  // taskset -c takes them) keeps it on those cores, down() and up() included.
  static PostgresCluster start(const std::filesystem::path& state, bool durable = false,
                               const std::string& cpus = "");

  PostgresCluster(PostgresCluster&& other) noexcept;
  ~PostgresCluster();

  // The URI of a database nobody has used yet.
  std::string fresh_database();
  // Stops the server (fast: open sessions are cut) and starts it again on the same port.
  void down();
  void up();

 private:
  PostgresCluster(std::filesystem::path state, bool owned);

  std::filesystem::path state_;
  std::string admin_uri_;  // dbname postgres
  bool owned_;
};

// The `db` setting of a database nobody has used yet, on the shared cluster for PostgreSQL.
std::string fresh_database(Backend backend, const std::filesystem::path& folder);

}  // namespace bv::server::testkit
